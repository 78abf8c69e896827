// A form's fields from an application/x-www-form-urlencoded body, in order;
// a name may come more than once (one "stanice" per ride).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rally::web {

using FormFields = std::vector<std::pair<std::string, std::string>>;

FormFields ParseFormBody(std::string_view body);

// The first value of the field, or "".
std::string FieldValue(const FormFields& fields, std::string_view name);
// Every value of the field, in order.
std::vector<std::string> FieldValues(const FormFields& fields, std::string_view name);

}  // namespace rally::web

#include "rally/drawing/svg_legend.h"

#include <cmath>

#include "common/xml_text.h"
#include "rally/drawing/label_grid.h"
#include "rally/drawing/svg_text.h"
#include "rally/map_checks/fault_text.h"
#include "rally/scoring/train_kind.h"

namespace rally::mapdraw {

namespace {

constexpr double kRow = 18;
constexpr double kTextSize = 11;
constexpr double kSampleWidth = 34;

// 1, 2 or 5 times a power of ten, drawn between 60 and 150 pixels.
double ScaleBarKm(double pxPerKm) {
  double km = std::pow(10.0, std::floor(std::log10(60.0 / pxPerKm)));
  for (const double step : {1.0, 2.0, 5.0, 10.0}) {
    if (step * km * pxPerKm >= 60) return step * km;
  }
  return 10 * km;
}

std::string KmText(double km) {
  return Num(km) + " km";
}

void Text(std::string& out, double x, double y, const std::string& escaped, double size = kTextSize,
          const char* weight = nullptr) {
  out += "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-size=\"" + Num(size) + "\"";
  if (weight != nullptr) out += std::string(" font-weight=\"") + weight + "\"";
  out += ">" + escaped + "</text>\n";
}

}  // namespace

std::string FaultLineMarkup(MapFaultKind kind, double ax, double ay, double bx, double by) {
  const std::string ends =
      "x1=\"" + Num(ax) + "\" y1=\"" + Num(ay) + "\" x2=\"" + Num(bx) + "\" y2=\"" + Num(by) + "\"";
  switch (kind) {
    case MapFaultKind::NotMutual:
      return "<line " + ends +
             " stroke=\"#E07000\" stroke-width=\"2\" stroke-dasharray=\"6 3\"/>\n";
    case MapFaultKind::TwoDistances:
      return "<line " + ends + " stroke=\"#C000C0\" stroke-width=\"2\"/>\n";
    case MapFaultKind::DirectionsDisagree:
      return "<line " + ends +
             " stroke=\"#6A2FB0\" stroke-width=\"2\" stroke-dasharray=\"2 3\"/>\n";
    case MapFaultKind::Unmet:
      // A highlight under the plain link: no route colour is near it.
      return "<line " + ends +
             " stroke=\"#FFA0A0\" stroke-width=\"8\" stroke-linecap=\"round\"/>\n" + "<line " +
             ends + " stroke=\"#8A8A8A\" stroke-width=\"1.5\"/>\n";
    case MapFaultKind::MissingStation:
      return "<line " + ends + " stroke=\"#E00000\" stroke-width=\"2\"/>\n" + "<path d=\"M" +
             Num(bx - 4) + " " + Num(by - 4) +
             "l8 8m0 -8l-8 8\" stroke=\"#E00000\" stroke-width=\"2\"/>\n";
  }
  return {};
}

SvgBlock DrawLegend(const LegendContent& content, double x, double y) {
  SvgBlock block;
  std::string& out = block.Markup;
  out += "<g font-size=\"" + Num(kTextSize) + "\" fill=\"#000\">\n";
  double row = y;
  double width = 0;
  const auto grow = [&](const std::string& utf8, double indent, double size = kTextSize) {
    width = std::max(width, indent + TextWidth(utf8, size));
  };
  if (!content.Title.empty()) {
    row += 14;
    Text(out, x, row, XmlFromUtf8(content.Title), 14, "bold");
    grow(content.Title, 0, 14);
    row += 10;
  }

  // North: an arrow with the Czech letter S (sever).
  row += 8;
  out += "<path d=\"M" + Num(x + 8) + " " + Num(row) + "l6 22l-6 -6l-6 6z\" fill=\"#000\"/>\n";
  Text(out, x + 20, row + 14, "S (sever)");
  row += 30;

  // Scale bar.
  const double km = ScaleBarKm(content.PxPerKm);
  const double length = km * content.PxPerKm;
  row += 6;
  out += "<path d=\"M" + Num(x) + " " + Num(row) + "v6h" + Num(length) +
         "v-6\" fill=\"none\" stroke=\"#000\" stroke-width=\"1.5\"/>\n";
  Text(out, x + length + 6, row + 8, KmText(km));
  width = std::max(width, length + 6 + TextWidth(KmText(km), kTextSize));
  row += 24;

  const auto item = [&](const std::string& sample, const char* text) {
    out += sample;
    Text(out, x + kSampleWidth + 8, row + 4, XmlFromUtf8(text));
    grow(text, kSampleWidth + 8);
    row += kRow;
  };
  item("<circle cx=\"" + Num(x + kSampleWidth / 2) + "\" cy=\"" + Num(row) +
           "\" r=\"3\" fill=\"#222\"/>\n",
       "stanice");
  item("<line x1=\"" + Num(x) + "\" y1=\"" + Num(row) + "\" x2=\"" + Num(x + kSampleWidth) +
           "\" y2=\"" + Num(row) + "\" stroke=\"#8A8A8A\" stroke-width=\"1.5\"/>\n",
       "spoj, číslo je délka v km");
  for (const MapFaultKind kind : content.FaultKinds) {
    std::string sample = FaultLineMarkup(kind, x, row, x + kSampleWidth, row);
    // The one-way arrow, as on the map.
    if (kind == MapFaultKind::NotMutual)
      sample += "<path d=\"M" + Num(x + kSampleWidth) + " " + Num(row) +
                "l-9 -4v8z\" fill=\"#E07000\"/>\n";
    item(sample, FaultKindText(kind));
  }

  if (content.Routes) {
    row += 6;
    Text(out, x, row + 4, "Trasy účastníků", kTextSize, "bold");
    row += kRow;
    for (const scoring::TrainClass& trainClass : scoring::kTrainClasses) {
      const std::string letters(trainClass.Letters());
      item("<line x1=\"" + Num(x) + "\" y1=\"" + Num(row) + "\" x2=\"" + Num(x + kSampleWidth) +
               "\" y2=\"" + Num(row) + "\" stroke=\"" + trainClass.DrawingColour +
               "\" stroke-width=\"4\" stroke-opacity=\"0.75\"/>\n",
           letters.c_str());
    }
    for (std::size_t k = 0; k < content.Participants.size(); ++k) {
      const std::string number = std::to_string(k + 1);
      out += "<circle cx=\"" + Num(x + kSampleWidth / 2) + "\" cy=\"" + Num(row) +
             "\" r=\"7\" fill=\"#FFF\" stroke=\"#000\"/>\n";
      out += "<text x=\"" + Num(x + kSampleWidth / 2) + "\" y=\"" + Num(row + 3.5) +
             "\" font-size=\"9\" text-anchor=\"middle\">" + number + "</text>\n";
      Text(out, x + kSampleWidth + 8, row + 4, XmlFromUtf8(content.Participants[k]));
      grow(content.Participants[k], kSampleWidth + 8);
      row += kRow;
    }
  }
  out += "</g>\n";
  block.Width = width;
  block.Height = row - y;
  return block;
}

}  // namespace rally::mapdraw

// The participant's page, live: the route is checked and scored on the
// server as it is typed, station fields suggest stations, "Přidat jízdu"
// adds a ride in place. Without this script the page works by posting.
"use strict";

(() => {
  const form = document.getElementById("formular");
  if (!form) return;
  const rides = document.getElementById("jizdy");
  const scoring = document.getElementById("bodovani");
  const picture = document.getElementById("mapa-trasy");

  // ---- the live check -------------------------------------------------

  let checkTimer = 0;
  let pictureKey = picture.dataset.klic || "";  // what the picture shown holds of the route
  let checkSerial = 0;

  function scheduleCheck() {
    clearTimeout(checkTimer);
    checkTimer = setTimeout(check, 250);
  }

  async function check() {
    const serial = ++checkSerial;
    const body = new URLSearchParams(new FormData(form));
    body.delete("token_formulare");
    body.set("obrazek", pictureKey);
    let answer;
    try {
      const response = await fetch("/api/check", { method: "POST", body });
      if (!response.ok) return;
      answer = await response.json();
    } catch {
      return;  // offline for a moment: the next keystroke tries again
    }
    if (serial === checkSerial) show(answer);
  }

  function element(name, text) {
    const made = document.createElement(name);
    if (text !== undefined) made.textContent = String(text);
    return made;
  }

  function setErrors(listId, messages) {
    const list = document.getElementById(listId);
    if (!list) return;
    list.replaceChildren(...(messages || []).map((message) => element("li", message)));
    const field = document.getElementById(listId.replace(/-chyby$/, ""));
    if (!field || field === form) return;
    if (messages && messages.length) field.setAttribute("aria-invalid", "true");
    else field.removeAttribute("aria-invalid");
  }

  const stepMarks = { spojeno: "✓", chyba: "✗", "neověřeno": "?" };
  const stepWords = { spojeno: "spoj existuje", chyba: "chyba", "neověřeno": "spoj neověřen" };

  function stepItem(step) {
    const item = element("li", `${stepMarks[step.state]} ${step.text}`);
    item.className = step.state === "neověřeno" ? "neovereno" : step.state;
    item.title = stepWords[step.state];
    item.setAttribute("aria-label", `${step.text}: ${stepWords[step.state]}`);
    return item;
  }

  function rideText(ride) {
    if (!ride) return "";
    return `${ride.class}: ${ride.km} km, započteno ${ride.counted_km} km, ${ride.points} b.`;
  }

  function scoreTable(score) {
    const table = element("table");
    table.className = "jizdy";
    table.append(element("caption", "Bodování"));
    const head = element("thead");
    const headRow = element("tr");
    for (const title of ["Jízda", "Vlak", "Stanice", "km", "Započtené km", "Body"]) {
      const cell = element("th", title);
      cell.scope = "col";
      headRow.append(cell);
    }
    head.append(headRow);
    const body = element("tbody");
    score.rides.forEach((ride, k) => {
      const row = element("tr");
      for (const value of [k + 1, ride.class, ride.names.join(" – "), ride.km, ride.counted_km,
        ride.points]) row.append(element("td", value));
      body.append(row);
    });
    const foot = element("tfoot");
    const total = element("tr");
    const label = element("th", "Celkem");
    label.scope = "row";
    label.colSpan = 3;
    const points = element("td", score.points);
    points.id = "celkem-bodu";
    total.append(label, element("td", score.km), element("td", score.counted_km), points);
    foot.append(total);
    table.append(head, body, foot);
    return table;
  }

  // The fields of a route pasted as text, filled in to be read there.
  function fillFields(parsed) {
    document.getElementById("jmeno").value = parsed.jmeno;
    document.getElementById("start").value = parsed.start;
    while (rideSets().length < parsed.jizdy.length) addRide(false);
    rideSets().forEach((set, k) => {
      const ride = parsed.jizdy[k] || { vlak: "Os", stanice: "" };
      set.querySelector("select").value = ride.vlak;
      set.querySelector("input[name=stanice]").value = ride.stanice;
    });
  }

  function show(answer) {
    if (answer.text_fields && textChanged) fillFields(answer.text_fields);
    textChanged = false;
    const fields = answer.fields;
    for (const name of ["jmeno", "email", "start", "text", "formular"])
      setErrors(`${name}-chyby`, fields[name]);
    rideSets().forEach((set, k) => {
      setErrors(`stanice-${k + 1}-chyby`, fields.jizdy[k]);
      const line = document.getElementById(`stanice-${k + 1}-body`);
      if (line) line.textContent = rideText(answer.rides[k]);
      const steps = document.getElementById(`stanice-${k + 1}-kroky`);
      if (steps) steps.replaceChildren(...(answer.steps[k] || []).map(stepItem));
    });
    const report = element("pre", answer.score.report.join("\n"));
    report.className = "zapis";
    report.setAttribute("aria-label", "Zápis jízd");
    scoring.replaceChildren(scoreTable(answer.score), report);
    if (answer.picture === null) return;  // the route on the map is as it was
    const svg = new DOMParser().parseFromString(answer.picture, "image/svg+xml").documentElement;
    if (svg.nodeName === "svg") picture.replaceChildren(document.importNode(svg, true));
    pictureKey = answer.picture_key;
  }

  // ---- rides ----------------------------------------------------------

  function rideSets() {
    return Array.from(rides.querySelectorAll("fieldset.jizda"));
  }

  // Numbers the ride's legend, ids and labels after its place.
  function number(set, n) {
    set.querySelector("legend").textContent = `Jízda ${n}`;
    for (const field of set.querySelectorAll("[id]")) {
      const old = field.id;
      field.id = old.replace(/^(vlak|stanice)-\d+/, `$1-${n}`);
      for (const label of set.querySelectorAll(`label[for="${old}"]`)) label.htmlFor = field.id;
    }
    const stations = set.querySelector("input[name=stanice]");
    stations.setAttribute("aria-describedby", `stanice-${n}-chyby stanice-${n}-body`);
    set.querySelector("ol.kroky").setAttribute("aria-label", `Úseky jízdy ${n}`);
  }

  // One more ride, like the last; the new ride's stations take the focus
  // when asked.
  function addRide(focus) {
    const sets = rideSets();
    const last = sets[sets.length - 1];
    const added = last.cloneNode(true);
    number(added, sets.length + 1);
    const stations = added.querySelector("input[name=stanice]");
    stations.value = "";
    stations.removeAttribute("aria-invalid");
    added.querySelector("select").value = last.querySelector("select").value;
    for (const list of added.querySelectorAll("ul.chyby, ul.navrhy")) list.replaceChildren();
    added.querySelector("p.body-jizdy").textContent = "";
    added.querySelector("ol.kroky").replaceChildren();
    rides.append(added);
    connectStationField(stations);
    if (focus) stations.focus();
  }

  document.getElementById("pridat").addEventListener("click", (event) => {
    event.preventDefault();
    addRide(true);
  });

  let textChanged = false;
  document.getElementById("text").addEventListener("input", () => {
    textChanged = true;
  });
  form.addEventListener("input", scheduleCheck);
  form.addEventListener("change", scheduleCheck);

  // ---- station suggestions ----------------------------------------------

  // The entry being typed: the start's whole text, a ride's after its last comma.
  function typedEntry(field) {
    if (field.name !== "stanice") return field.value.trim();
    return field.value.slice(field.value.lastIndexOf(",") + 1).trim();
  }

  function accept(field, station) {
    if (field.name === "stanice") {
      const cut = field.value.lastIndexOf(",");
      field.value = (cut < 0 ? "" : field.value.slice(0, cut + 1) + " ") + station.text + ", ";
    } else {
      field.value = station.text;
    }
    closeSuggestions(field);
    field.dispatchEvent(new Event("input", { bubbles: true }));
  }

  function listOf(field) {
    return document.getElementById(field.getAttribute("aria-controls"));
  }

  function closeSuggestions(field) {
    const list = listOf(field);
    if (list) list.replaceChildren();
    field.setAttribute("aria-expanded", "false");
    field.removeAttribute("aria-activedescendant");
  }

  function activate(field, index) {
    const options = Array.from(listOf(field).children);
    options.forEach((option, k) => option.setAttribute("aria-selected", String(k === index)));
    if (index >= 0 && index < options.length)
      field.setAttribute("aria-activedescendant", options[index].id);
    else field.removeAttribute("aria-activedescendant");
  }

  function activeIndex(field) {
    const options = Array.from(listOf(field).children);
    return options.findIndex((option) => option.getAttribute("aria-selected") === "true");
  }

  async function suggest(field) {
    const typed = typedEntry(field);
    if (!typed) {
      closeSuggestions(field);
      return;
    }
    let answer;
    try {
      const response = await fetch(`/api/stations?q=${encodeURIComponent(typed)}`);
      if (!response.ok) return;
      answer = await response.json();
    } catch {
      return;
    }
    if (typedEntry(field) !== typed || document.activeElement !== field) return;
    const list = listOf(field);
    list.replaceChildren(...answer.stations.map((station, k) => {
      const option = element("li", station.abbreviation && station.abbreviation !== station.name
        ? `${station.name} (${station.abbreviation}, č. ${station.number})`
        : `${station.name} (č. ${station.number})`);
      option.id = `${list.id}-${k}`;
      option.setAttribute("role", "option");
      option.setAttribute("aria-selected", "false");
      option.addEventListener("mousedown", (event) => {
        event.preventDefault();
        accept(field, station);
      });
      option.station = station;
      return option;
    }));
    field.setAttribute("aria-expanded", String(answer.stations.length > 0));
  }

  function connectStationField(field) {
    const list = field.parentElement.querySelector("ul.navrhy") || element("ul");
    list.className = "navrhy";
    list.id = `${field.id}-navrhy`;
    list.setAttribute("role", "listbox");
    list.setAttribute("aria-label", "Návrhy stanic");
    list.replaceChildren();
    field.after(list);
    field.setAttribute("role", "combobox");
    field.setAttribute("aria-autocomplete", "list");
    field.setAttribute("aria-controls", list.id);
    field.setAttribute("aria-expanded", "false");
    if (field.connected) return;
    field.connected = true;
    let timer = 0;
    field.addEventListener("input", () => {
      clearTimeout(timer);
      timer = setTimeout(() => suggest(field), 120);
    });
    field.addEventListener("blur", () => closeSuggestions(field));
    field.addEventListener("keydown", (event) => {
      const options = listOf(field).children;
      if (!options.length) return;
      const index = activeIndex(field);
      if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        event.preventDefault();
        const step = event.key === "ArrowDown" ? 1 : -1;
        activate(field, (index + step + options.length) % options.length);
      } else if ((event.key === "Enter" || event.key === "Tab") && index >= 0) {
        event.preventDefault();
        accept(field, options[index].station);
      } else if (event.key === "Escape") {
        closeSuggestions(field);
      }
    });
  }

  for (const field of form.querySelectorAll("input.stanicni")) connectStationField(field);
})();

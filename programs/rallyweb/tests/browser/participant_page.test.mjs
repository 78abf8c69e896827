// The participant's page in a real headless Chromium: typed with the
// keyboard and the suggestions, scored live as vysledky (and so karot)
// scores the route, sent, changed through the private link; the same
// without JavaScript; usable at 400 px.
import { test } from "node:test";
import assert from "node:assert/strict";
import { rallyInBrowser, vysledkyPoints } from "./rally_server.mjs";

const served = rallyInBrowser();

// Types into the focused station field and takes the suggestion named.
async function typeStation(page, field, typed, suggestion) {
  await field.pressSequentially(typed);
  const option = page.getByRole("option", { name: suggestion });
  await option.waitFor();
  while ((await option.getAttribute("aria-selected")) !== "true") await field.press("ArrowDown");
  await field.press("Enter");
}

const firstRoute = "Jméno: Jana Nováková\nStart: Praha hl. n.\nOs: Úvaly, Český Brod, Pečky, Kolín\n" +
  "Sp: Přelouč, Pardubice hl. n.\n";
const changedRoute = "Jméno: Jana Nováková\nStart: Praha hl. n.\nOs: Úvaly, Český Brod, Pečky, Kolín\n" +
  "Sp: Kutná Hora hl. n., Čáslav\n";

test("a route typed with the keyboard is scored live, sent and changed", async () => {
  const page = await served.browser.newPage();
  await page.goto(served.rally.base);
  await page.getByLabel("Jméno", { exact: true }).focus();
  await page.keyboard.type("Jana Nováková");
  await page.keyboard.press("Tab");  // E-mail
  await page.keyboard.press("Tab");
  const start = page.getByLabel("Start", { exact: true });
  assert.ok(await start.evaluate((field) => field === document.activeElement));
  await typeStation(page, start, "praha h", /^Praha hl\. n\./);
  assert.equal(await start.inputValue(), "Praha hl. n.");

  const first = page.getByRole("group", { name: "Jízda 1" });
  await page.keyboard.press("Tab");  // Vlak: Os stays
  await page.keyboard.press("Tab");
  const stations = first.getByLabel("Stanice");
  await typeStation(page, stations, "uva", /^Úvaly/);
  await typeStation(page, stations, "cesky b", /^Český Brod/);
  await typeStation(page, stations, "pec", /^Pečky/);
  await typeStation(page, stations, "koli", /^Kolín/);
  assert.equal(await stations.inputValue(), "Úvaly, Český Brod, Pečky, Kolín, ");

  await page.getByRole("button", { name: "Přidat jízdu" }).focus();
  await page.keyboard.press("Enter");
  const second = page.getByRole("group", { name: "Jízda 2" });
  const secondStations = second.getByLabel("Stanice");
  assert.ok(await secondStations.evaluate((field) => field === document.activeElement));
  await second.getByLabel("Vlak").selectOption("Sp");
  await secondStations.focus();
  await typeStation(page, secondStations, "prel", /^Přelouč/);
  await typeStation(page, secondStations, "pardub", /^Pardubice hl\. n\./);

  const expected = String(vysledkyPoints(firstRoute));
  await page.locator("#celkem-bodu", { hasText: expected }).waitFor();
  assert.match(await first.locator(".body-jizdy").textContent(), /^Os: 62 km/);
  // Each step shown with whether its link exists.
  await first.getByLabel("Úvaly: spoj existuje").waitFor();
  assert.equal(await first.locator("ol.kroky li.spojeno").count(), 4);

  await page.getByRole("button", { name: "Odeslat trasu" }).click();
  await page.getByRole("heading", { name: "Trasa přijata" }).waitFor();
  assert.equal(await page.locator("#celkem-bodu").textContent(), expected);
  const link = await page.locator("#odkaz").getAttribute("href");
  assert.match(link, /\/trasa\/[0-9a-f]{32}$/);

  const later = await served.browser.newPage();
  await later.goto(link);
  await later.getByRole("heading", { name: "Vaše trasa" }).waitFor();
  const ride = later.getByRole("group", { name: "Jízda 2" }).getByLabel("Stanice");
  await ride.fill("");
  await ride.focus();
  await typeStation(later, ride, "kutn", /^Kutná Hora/);
  await typeStation(later, ride, "casl", /^Čáslav/);
  const changed = String(vysledkyPoints(changedRoute));
  await later.locator("#celkem-bodu", { hasText: changed }).waitFor();
  await later.getByRole("button", { name: "Odeslat trasu" }).click();
  await later.getByRole("heading", { name: "Trasa přijata" }).waitFor();
  assert.equal(await later.locator("#celkem-bodu").textContent(), changed);
  await later.close();
  await page.close();
});

test("without JavaScript the form posts and the route is sent", async () => {
  const context = await served.browser.newContext({ javaScriptEnabled: false });
  const page = await context.newPage();
  await page.goto(served.rally.base);
  await page.getByLabel("Jméno", { exact: true }).fill("Petr <b>Tučný</b>");
  await page.getByLabel("Start", { exact: true }).fill("Praha hl. n.");
  await page.getByRole("group", { name: "Jízda 1" }).getByLabel("Stanice")
    .fill("Úvaly, Český Brod, Pečky, Kolín");
  await page.getByRole("button", { name: "Přidat jízdu" }).click();
  const second = page.getByRole("group", { name: "Jízda 2" });
  await second.waitFor();
  await second.getByLabel("Vlak").selectOption("Sp");
  await second.getByLabel("Stanice").fill("Přelouč, Pardubice, hl. n.");
  await page.getByRole("button", { name: "Odeslat trasu" }).click();
  // "Pardubice" alone names no station: the error stands beside the ride.
  await page.locator("#stanice-2-chyby li").first().waitFor();
  assert.match(await page.locator("#stanice-2-chyby").textContent(), /Neznámá stanice „Pardubice“/);
  await page.getByRole("group", { name: "Jízda 2" }).getByLabel("Stanice")
    .fill("Přelouč, Pardubice hl. n.");
  await page.getByRole("button", { name: "Odeslat trasu" }).click();
  await page.getByRole("heading", { name: "Trasa přijata" }).waitFor();
  assert.equal(await page.locator("#celkem-bodu").textContent(),
    String(vysledkyPoints(firstRoute.replace("Jana Nováková", "Petr <b>Tučný</b>"))));
  // The name's markup is text, in the page and in the picture.
  assert.equal(await page.locator("main b").count(), 0);
  assert.equal(await page.getByLabel("Jméno", { exact: true }).inputValue(), "Petr <b>Tučný</b>");
  assert.ok((await page.locator("#mapa-trasy svg").textContent()).includes("Petr <b>Tučný</b>"));
  await context.close();
});

test("a route pasted as text fills the form and is what is sent", async () => {
  const page = await served.browser.newPage();
  await page.goto(served.rally.base);
  const pasted = "Jméno: Eva Malá\nStart: Kolín\nOs: Přelouč, Pardubice hl. n.\nR: Hradec Králové hl.n.\n";
  await page.getByLabel("Trasa jako text").fill(pasted);
  await page.getByRole("group", { name: "Jízda 2" }).waitFor();
  assert.equal(await page.getByLabel("Jméno", { exact: true }).inputValue(), "Eva Malá");
  assert.equal(await page.getByLabel("Start", { exact: true }).inputValue(), "Kolín");
  assert.equal(await page.getByRole("group", { name: "Jízda 2" }).getByLabel("Vlak").inputValue(),
    "R");
  const expected = String(vysledkyPoints(pasted));
  await page.locator("#celkem-bodu", { hasText: expected }).waitFor();
  await page.getByRole("button", { name: "Odeslat trasu" }).click();
  await page.getByRole("heading", { name: "Trasa přijata" }).waitFor();
  assert.equal(await page.locator("#celkem-bodu").textContent(), expected);
  await page.close();
});

test("the page fits 400 px without sideways scrolling", async () => {
  const page = await served.browser.newPage({ viewport: { width: 400, height: 800 } });
  await page.goto(served.rally.base);
  await page.getByLabel("Jméno", { exact: true }).fill("Eva");
  await page.getByLabel("Start", { exact: true }).fill("Kolín");
  await page.getByRole("group", { name: "Jízda 1" }).getByLabel("Stanice")
    .fill("Přelouč, Pardubice hl. n.");
  await page.locator("#celkem-bodu").waitFor();
  const width = await page.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(width <= 400, `the page is ${width} px wide`);
  for (const field of ["Jméno", "Start"]) {
    const box = await page.getByLabel(field, { exact: true }).boundingBox();
    assert.ok(box.x >= 0 && box.x + box.width <= 400, `${field} is outside the screen`);
  }
  await page.close();
});

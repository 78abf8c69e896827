// The office in a real headless Chromium: it logs in, finds the participant
// whose route has an error, corrects it, sets a bonus, withdraws and
// restores someone, and publishes; the public page shows the standings. A
// browser without the session reaches no office page.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { rallyInBrowser, vysledkyPoints } from "./rally_server.mjs";

const served = rallyInBrowser();

// A route as it arrived by post, kept with its error: the participant's
// form would have refused it.
function plantRoute(text) {
  const quoted = `'${text.replaceAll("'", "''")}'`;
  execFileSync("sqlite3", [served.rally.database,
    ".timeout 5000",
    "INSERT INTO participants (token_hash, created) VALUES (randomblob(32), unixepoch());",
    "INSERT INTO versions (participant, number, text, email, sent_at, sent_from) " +
      `VALUES (last_insert_rowid(), 1, ${quoted}, '', unixepoch(), 'pošta');`]);
}

async function submit(text) {
  const answer = await fetch(new URL("/api/routes", served.rally.base),
    { method: "POST", body: text });
  assert.equal(answer.status, 201);
}

const janaRoute = "Jméno: Jana\nStart: Praha hl. n.\nOs: Úvaly, Český Brod, Pečky, Kolín\n";
const adamRoute = "Jméno: Adam\nStart: Praha hl. n.\nOs: Úvaly, Český Brod\n";
const brokenRoute = "Jméno: Hana Chybná\nStart: Praha hl. n.\nOs: Úvaly, Kolín\n";
const mendedRoute = "Jméno: Hana Chybná\nStart: Praha hl. n.\nOs: Úvaly, Český Brod, Pečky\n";

const officePages = ["/kancelar", "/kancelar?chyby=1", "/kancelar/ucastnik/1",
  "/kancelar/vysledky"];

test("the office corrects, gives a bonus, withdraws and restores, and publishes", async () => {
  await submit(janaRoute);
  await submit(adamRoute);
  plantRoute(brokenRoute);

  const office = await served.browser.newContext();
  const page = await office.newPage();
  await page.goto(new URL("/kancelar", served.rally.base).href);
  await page.getByLabel("Heslo").fill("heslo-kancelare");
  await page.getByRole("button", { name: "Přihlásit" }).click();
  await page.getByRole("heading", { name: "Přihlášky" }).waitFor();

  await page.getByLabel("Jen s chybami").check();
  await page.getByRole("button", { name: "Filtrovat" }).click();
  await page.getByRole("cell", { name: "s chybami (1)" }).waitFor();
  assert.equal(await page.locator("#prihlasky tbody tr").count(), 1);
  await page.getByRole("link", { name: "Hana Chybná" }).click();
  await page.getByRole("heading", { name: "Hana Chybná" }).waitFor();
  assert.match(await page.locator("#chyby-trasy + ul").textContent(), /nejsou spojeny/);

  await page.getByLabel("Trasa jako text").fill(mendedRoute);
  await page.getByRole("button", { name: "Odeslat trasu" }).click();
  await page.getByRole("status").filter({ hasText: "Trasa uložena." }).waitFor();
  assert.equal(await page.locator("#stav").textContent().then((t) => t.startsWith("Hodnoceno.")),
    true);

  await page.getByLabel("Bonifikace").fill("500");
  await page.getByRole("button", { name: "Uložit bonifikaci" }).click();
  await page.getByRole("status").filter({ hasText: "Bonifikace uložena." }).waitFor();
  const points = vysledkyPoints(mendedRoute);
  assert.match(await page.locator("#souhrn").textContent(),
    new RegExp(`bonifikace 500, celkem ${points + 500}\\.`));
  assert.match(await page.locator("#zmeny").textContent(), /Bonifikace 0 → 500\./);

  await page.getByRole("link", { name: "Přihlášky" }).click();
  await page.getByRole("link", { name: "Adam" }).click();
  await page.getByRole("button", { name: "Vyřadit z výsledků" }).click();
  await page.getByRole("status").filter({ hasText: "Účastník vyřazen z výsledků." }).waitFor();
  await page.getByRole("button", { name: "Vrátit do výsledků" }).click();
  await page.getByRole("status").filter({ hasText: "Účastník vrácen do výsledků." }).waitFor();

  await page.getByRole("link", { name: "Výsledky" }).click();
  await page.getByRole("button", { name: "Zveřejnit výsledky" }).click();
  await page.getByRole("status").filter({ hasText: "Výsledky zveřejněny." }).waitFor();

  const visitor = await served.browser.newContext();
  const board = await visitor.newPage();
  await board.goto(new URL("/vysledky", served.rally.base).href);
  const table = board.locator("#poradi");
  await table.waitFor();
  // The page's own style applies: the policy allows it by its hash.
  assert.equal(await table.locator("th").first()
    .evaluate((cell) => getComputedStyle(cell).backgroundColor), "rgb(238, 238, 238)");
  const standings = await (await fetch(new URL("/api/standings", served.rally.base))).json();
  assert.deepEqual(standings.standings.map((p) => p.name), ["Hana Chybná", "Jana", "Adam"]);
  for (const place of standings.standings) {
    const row = table.getByRole("row").filter({ hasText: place.name });
    assert.match(await row.textContent(), new RegExp(`${place.total}$`));
  }
  assert.equal(standings.standings[0].total, points + 500);
  assert.equal(standings.unscored.length, 0);

  // The visitor, without the office's session, reaches no office page.
  for (const path of officePages) {
    await board.goto(new URL(path, served.rally.base).href);
    await board.getByLabel("Heslo").waitFor();
    assert.equal(new URL(board.url()).pathname, "/kancelar/prihlaseni", path);
  }
  await visitor.close();

  await page.getByRole("button", { name: "Odhlásit" }).click();
  await page.getByLabel("Heslo").waitFor();
  await page.goto(new URL("/kancelar", served.rally.base).href);
  assert.equal(new URL(page.url()).pathname, "/kancelar/prihlaseni");
  await office.close();
});

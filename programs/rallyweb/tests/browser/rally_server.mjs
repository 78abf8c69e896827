// A rally of the sample map served by the real rallyweb on 127.0.0.1, for
// the browser tests; vysledky scores the same routes for comparison.
import { spawn, execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, writeFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before } from "node:test";
import { chromium } from "playwright-core";

export const programs = {
  rallyweb: process.env.RALLYWEB,
  vysledky: process.env.VYSLEDKY,
  map: process.env.SAMPLE_MAP,
  chromium: process.env.CHROMIUM || "/usr/bin/chromium",
};

// Starts a rally; resolves once the server says where it listens.
export async function startRally() {
  const folder = mkdtempSync(join(tmpdir(), "rallyweb-browser-"));
  writeFileSync(join(folder, "heslo"), "heslo-kancelare\n");
  execFileSync(programs.rallyweb, ["init", join(folder, "rally"), "--map", programs.map,
    "--title", "Jarní <rallye>", "--password-file", join(folder, "heslo")]);
  const server = spawn(programs.rallyweb, ["serve", join(folder, "rally"), "--listen",
    "127.0.0.1:0"], { stdio: ["ignore", "pipe", "inherit"] });
  const base = await new Promise((resolve, reject) => {
    let seen = "";
    const timer = setTimeout(() => reject(new Error(`no address: ${seen}`)), 10000);
    server.stdout.on("data", (chunk) => {
      seen += chunk;
      const found = seen.match(/naslouchá na (http:\/\/[^\s]+\/)/);
      if (found) {
        clearTimeout(timer);
        resolve(found[1]);
      }
    });
    server.on("exit", (code) => reject(new Error(`rallyweb ended: ${code}`)));
  });
  return {
    base,
    database: join(folder, "rally", "rally.sqlite"),
    async stop() {
      const ended = new Promise((resolve) => server.on("exit", resolve));
      server.kill("SIGTERM");
      await ended;
      rmSync(folder, { recursive: true, force: true });
    },
  };
}

// For a test file: skips it (exit 77) where chromium is missing, else starts
// a rally and a headless Chromium before its tests and ends both after them.
export function rallyInBrowser() {
  if (!existsSync(programs.chromium)) {
    console.log("chromium is missing: skipped");
    process.exit(77);
  }
  const served = {};
  before(async () => {
    served.rally = await startRally();
    served.browser = await chromium.launch({
      executablePath: programs.chromium,
      args: ["--no-sandbox", "--no-proxy-server"],
    });
  });
  after(async () => {
    await served.browser?.close();
    await served.rally?.stop();
  });
  return served;
}

// vysledky's figures for a route: [points, total] from its standings line.
export function vysledkyPoints(routeText) {
  const folder = mkdtempSync(join(tmpdir(), "rallyweb-vysledky-"));
  try {
    writeFileSync(join(folder, "trasa.trasa"), routeText);
    const out = execFileSync(programs.vysledky, [programs.map, join(folder, "trasa.trasa"), "-o",
      folder]).toString();
    const line = out.split("\n")[1].trim().split(/\s+/);
    return Number(line[line.length - 3]);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

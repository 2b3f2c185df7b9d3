// The run: steps of a GitHub workflow file, each with the shell GitHub runs it with: the step's
// own `shell:`, else its job's `defaults.run.shell`, else the workflow's, else none (GitHub's
// default, `bash -e {0}`, which has no pipefail).
import { readFileSync } from "node:fs";
import { isMap, isSeq, parseDocument } from "yaml";

function defaultShell(node) {
  return isMap(node) ? node.getIn(["defaults", "run", "shell"]) : undefined;
}

// [{line, script, shell}] for every step with a `run:`, in file order; line counts from 1.
export function runSteps(path) {
  const text = readFileSync(path, "utf8");
  const document = parseDocument(text);
  const lineOf = (offset) => text.slice(0, offset).split("\n").length;
  const steps = [];
  const jobs = document.get("jobs");
  if (!isMap(jobs))
    return steps;
  for (const { value: job } of jobs.items) {
    const jobShell = defaultShell(job) ?? defaultShell(document.contents);
    const jobSteps = isMap(job) ? job.get("steps") : undefined;
    if (!isSeq(jobSteps))
      continue;
    for (const step of jobSteps.items) {
      const run = isMap(step) ? step.get("run", true) : undefined;
      if (run === undefined)
        continue;
      steps.push({
        line: lineOf(run.range[0]),
        script: String(run.value),
        shell: step.get("shell") ?? jobShell,
      });
    }
  }
  return steps;
}

// Whether the shell stops a step when any command of a pipe fails: GitHub runs `bash` as
// `bash --noprofile --norc -eo pipefail {0}`; a shell given as a command line must say pipefail.
export function failsOnFailedPipe(shell) {
  return shell === "bash" || (typeof shell === "string" && /\bpipefail\b/.test(shell));
}

// Whether a script joins commands with a pipe (`|`, not `||`), looked at outside quotes.
export function pipes(script) {
  const unquoted = script.replace(/'[^']*'|"(?:[^"\\]|\\.)*"/g, "");
  return /(^|[^|])\|(?!\|)/m.test(unquoted);
}

// A finding for every run: step of the workflow at PATH that pipes under a shell without pipefail.
export function pipefailFindings(path) {
  return runSteps(path)
    .filter((step) => pipes(step.script) && !failsOnFailedPipe(step.shell))
    .map((step) => `${path}:${step.line}: a pipe in a step whose shell has no pipefail ` +
      `(${step.shell ?? "GitHub's default, bash -e"}); give the workflow ` +
      `"defaults: run: shell: bash" [pipefail]`);
}

// Prints what each of CHECKS (a function from a path to its findings' lines) finds in each
// workflow of PATHS, a line a finding; the exit status for them: 1 when anything was found.
export function printFindings(paths, ...checks) {
  let found = 0;
  for (const path of paths) {
    for (const check of checks) {
      for (const finding of check(path)) {
        console.log(finding);
        found++;
      }
    }
  }
  return found === 0 ? 0 : 1;
}

// Prints every run: step that pipes under a shell without pipefail, in the workflow files given;
// exits 1 when any is found. The part of lint.mjs that needs no actionlint, for its test.
// Usage: node pipefail.mjs WORKFLOW...
import { pipefailFindings } from "./workflow_steps.mjs";

let found = 0;
for (const path of process.argv.slice(2)) {
  for (const finding of pipefailFindings(path)) {
    console.log(finding);
    found++;
  }
}
process.exit(found === 0 ? 0 : 1);

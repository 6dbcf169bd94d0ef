#!/usr/bin/env node
// Writes platform/include/platform/terminal_punctuation_table.hpp, the Terminal_Punctuation
// set of Unicode 8.0.0 as sorted runs, from the npm package unicode-8.0.0, which ships that
// version's character database as JavaScript arrays.
//
// Usage: npm install --prefix /tmp/ucd unicode-8.0.0@0.7.5
//        node tools/generate_terminal_punctuation.js /tmp/ucd/node_modules/unicode-8.0.0
'use strict';

const fs = require('fs');
const path = require('path');

const packageName = 'unicode-8.0.0';
const packageVersion = '0.7.5';
const dataFile = 'Binary_Property/Terminal_Punctuation/code-points.js';

const packageDir = process.argv[2];
if (!packageDir) {
  console.error('usage: generate_terminal_punctuation.js PATH_TO_unicode-8.0.0_PACKAGE');
  process.exit(2);
}
const manifest = JSON.parse(fs.readFileSync(path.join(packageDir, 'package.json'), 'utf8'));
if (manifest.name !== packageName || manifest.version !== packageVersion) {
  console.error(`want ${packageName} ${packageVersion}, found ${manifest.name} ${manifest.version}`);
  process.exit(1);
}

const codePoints = [...require(path.resolve(packageDir, dataFile))].sort((a, b) => a - b);
const runs = [];
for (const codePoint of codePoints) {
  const last = runs[runs.length - 1];
  if (last && codePoint === last[1] + 1) last[1] = codePoint;
  else if (!last || codePoint > last[1]) runs.push([codePoint, codePoint]);
}

const hex = (codePoint) => '0x' + codePoint.toString(16).toUpperCase().padStart(4, '0');
const perLine = 4;
const lines = [];
for (let i = 0; i < runs.length; i += perLine) {
  lines.push('    ' + runs.slice(i, i + perLine).map(([first, last]) => `{${hex(first)}, ${hex(last)}}`).join(', ') + ',');
}

const command =
  `npm install --prefix /tmp/ucd ${packageName}@${packageVersion} && ` +
  `node tools/generate_terminal_punctuation.js /tmp/ucd/node_modules/${packageName}`;
const source = `// Terminal_Punctuation of Unicode 8.0.0, from npm ${packageName} ${packageVersion} (${dataFile}); generated, do not edit: ${command}
#pragma once

#include <array>

namespace platform::detail {

// A run of consecutive code points, both ends included.
struct code_point_range {
  char32_t first;
  char32_t last;
};

// ${codePoints.length} code points in ${runs.length} runs, ascending; no two runs touch.
inline constexpr std::array<code_point_range, ${runs.length}> terminal_punctuation_ranges{{
${lines.join('\n')}
}};

}  // namespace platform::detail
`;

const out = path.join(__dirname, '..', 'platform', 'include', 'platform', 'terminal_punctuation_table.hpp');
fs.writeFileSync(out, source);
console.error(`${path.relative(process.cwd(), out)}: ${codePoints.length} code points in ${runs.length} runs`);

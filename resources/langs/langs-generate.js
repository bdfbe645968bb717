#!/usr/bin/env node
// Writes the language subtag registry back as its record-jar text (CR LF line ends) from the
// JSON of the language-subtag-registry package. Usage: langs-generate.js <json dir> <output>
'use strict';
const fs = require('fs');
const path = require('path');

const [jsonDir, output] = process.argv.slice(2);
if (!jsonDir || !output) {
    console.error('usage: langs-generate.js <json dir> <output>');
    process.exit(2);
}
const meta = JSON.parse(fs.readFileSync(path.join(jsonDir, 'meta.json'), 'utf8'));
const records = JSON.parse(fs.readFileSync(path.join(jsonDir, 'registry.json'), 'utf8'));

// The package keeps each line of a field as one array element, so a long value that the
// registry continues on a second line looks like two fields. For Comments the registry never
// repeats the field, so every further element is a continuation; for Description it does
// repeat it, and these three records are the only ones whose description goes on to a second
// line. They are named here with the text of that line, and the run fails when one is not
// found where it is expected, rather than writing a different registry without notice.
const descriptionContinuations = {
    'ia': 'Association)',
    '1959acad': 'codified in 1959',
    'zh-min-nan': 'Fujian, Hoklo, Southern Fukien, Ho-lo',
};
const multiLineFields = new Set(['Comments']);
const continuationIndent = '  ';

const lines = [];
for (const [name, value] of Object.entries(meta))
    lines.push(`${name}: ${value}`);
const found = new Set();
for (const record of records) {
    lines.push('%%');
    const key = record.Tag !== undefined ? record.Tag : record.Subtag;
    for (const [name, value] of Object.entries(record)) {
        const values = Array.isArray(value) ? value : [value];
        values.forEach((v, i) => {
            let continued = i > 0 && multiLineFields.has(name);
            if (name === 'Description' && i > 0 && descriptionContinuations[key] === v) {
                continued = true;
                found.add(key);
            }
            lines.push(continued ? continuationIndent + v : `${name}: ${v}`);
        });
    }
}
for (const key of Object.keys(descriptionContinuations)) {
    if (!found.has(key)) {
        console.error(`langs-generate.js: the continued description of ${key} was not found`);
        process.exit(1);
    }
}
// The registry ends with an empty line.
lines.push('');
fs.writeFileSync(output, lines.map((l) => l + '\r\n').join(''));

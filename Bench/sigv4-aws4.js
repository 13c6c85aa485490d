// Times the aws4 package on the shared signing vectors, the way BM_SigV4SignMixedVectors times
// our signer: every vector in turn, one signature at a time. Prints one JSON line.
//   node sigv4-aws4.js <folder holding node_modules/aws4> <vectors.json>
'use strict';
const fs = require('fs');
const path = require('path');

const [moduleDir, vectorsPath] = process.argv.slice(2).map((p) => path.resolve(p));
const aws4 = require(path.join(moduleDir, 'node_modules', 'aws4'));
const vectors = JSON.parse(fs.readFileSync(vectorsPath, 'utf8'));

// Header names go in lower case: aws4 looks for its own headers (the date, the payload hash) under
// one or two spellings only, and adds a second copy when it misses them.
function options(v) {
  const headers = {'x-amz-date': v.amzDate};
  for (const [name, value] of v.headers) headers[name.toLowerCase()] = value;
  return {
    service: v.service,
    region: v.region,
    method: v.method,
    host: v.host,
    path: v.query ? `${v.path}?${v.query}` : v.path,
    headers,
    body: v.body,
  };
}

function sign(v) {
  return aws4.sign(options(v), {accessKeyId: v.accessKeyId, secretAccessKey: v.secretKey})
      .headers.Authorization;
}

// aws4 canonicalises a few corners differently; say how many vectors it reproduces.
let matching = 0;
for (const v of vectors) if (sign(v) === v.authorization) ++matching;

function run(count) {
  let sink = 0;
  const start = process.hrtime.bigint();
  for (let i = 0; i < count; ++i) sink += sign(vectors[i % vectors.length]).length;
  const ns = Number(process.hrtime.bigint() - start);
  if (sink === 0) throw new Error('nothing signed');
  return ns / count;
}

run(50000);  // warm the JIT and aws4's own key cache
let best = Infinity;
for (let round = 0; round < 5; ++round) best = Math.min(best, run(100000));

console.log(JSON.stringify({
  version: require(path.join(moduleDir, 'node_modules', 'aws4', 'package.json')).version,
  node: process.version,
  vectors: vectors.length,
  matching,
  usPerSignature: best / 1000,
}));

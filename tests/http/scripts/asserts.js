function verifier(x) {
  assert(x > 0, "x positif");
  assert(typeof x === "number" && (x | 0) === x);
  obj.assert(x);
  var r = calcul(x);assert(r)
  return -1 + r;
}
function assert(c, m) { if (!c) throw new Error(m); }
assert(
  verifier(2) < 0
);

// Échappements et chaînes sur plusieurs formes
var a = 'l\'été', b = "il dit \"oui\"", c = 'fin\\';
var d = "deux\\\\", e = '', f = "";
var g = 0x1Fh, h = 1.5e+3, i = 1..toString(), j = .5;
var k = a !== b && c === d || (g >>> 2) >= 1;
k += 1; k -= 2; k *= 3; k /= 4; k %= 5;
var l = (/ab+c/).source, m = /x\/y/g;
var n = h / 2 / g;
var ünïcode = "€ 😀 ☃";
var o = [1, 2, 3][1];
     
x = y
  ? z : w;

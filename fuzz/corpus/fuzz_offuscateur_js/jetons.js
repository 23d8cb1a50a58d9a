a = /x\/y/g;
0x1Fh 1..2

  
f(/re/)
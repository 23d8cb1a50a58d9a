var tab	=	[ "a" ,
  "b" ];

	
if (tab.length) { tab.pop(); }

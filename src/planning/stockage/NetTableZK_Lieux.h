// The stored tables of countries ("PAYS"), provinces ("PROVINCE", from 8.0.5), places ("LIEU", whose country is
// an optional reference) and admission modes ("MODALITEADMISSION", from 4.0.6; a 60-character short string below
// 11.0.0, read only): their records, adapters and instanciators are generated; their SQL descriptions and the
// reading of the admission modes' older layout are in NetTableZK_Lieux.cpp.
#pragma once

#include "planning/stockage/NetTableZK_Lieux_Genere.h"

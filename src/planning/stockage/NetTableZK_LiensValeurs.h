// The stored link tables that carry values beside their links: a student's guardians (rank, mailing flags), grading
// links (roundings, coefficients and bonuses in the grade form), memberships with entry and exit dates, family
// classifications whose element lies in the table its genre names, programme links (below 8.0.4 without subject:
// the subject the programme held), memberships below 9.0.0 without dates. Their stored records, adapters and
// instanciators are generated from planning/descriptions/LiensValeurs.tables; written here by hand: their SQL
// descriptions and rows, the values whose stored form differs, the readings of older layouts. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/stockage/NetTableZK_LiensValeurs_Genere.h"

namespace korvo {

KORVO_RS(NetTableZK_LiensValeurs, PasDArrondi, "Pas d'arrondi");
KORVO_RS(NetTableZK_LiensValeurs, DemiPointSuperieur, "Demi point supérieur");
KORVO_RS(NetTableZK_LiensValeurs, PointSuperieur, "Point supérieur");
KORVO_RS(NetTableZK_LiensValeurs, DixiemePointSuperieur, "Dixième de point supérieur");
KORVO_RS(NetTableZK_LiensValeurs, DemiPointLePlusProche, "Demi point le plus proche");
KORVO_RS(NetTableZK_LiensValeurs, PointLePlusProche, "Point le plus proche");
KORVO_RS(NetTableZK_LiensValeurs, DixiemePointLePlusProche, "Dixième de point le plus proche");
KORVO_RS(NetTableZK_LiensValeurs, LienProgrammeSansMatiere,
         "Lien de programme d'identifiant %u sans matière (programme %u, ressource %u ; %s) : non lu");

// The SQL texts and numbers of the stored values: a rounding's label (empty past the enumeration); a coefficient
// word as (w >> 8) + (w & 255) / 100; a grade or bonus word likewise on its low 15 bits, negative with bit 15, 0 for
// the seven special words 0xFFF9 to 0xFFFF.
std::string TexteArrondi(uint8_t arrondi);
double DecimalCoefficient(uint16_t mot);
double DecimalNote(uint16_t mot);

}  // namespace korvo

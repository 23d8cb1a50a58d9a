// TXiPeriodeNotation: the grading periods (a label once in the whole table), with their dates, grading calendar,
// owner, colour and abbreviation.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "tables/XiClientServeur.h"

namespace korvo {

KORVO_RS(Chaines_ZK, Semestre1, "Semestre 1");
KORVO_RS(Chaines_ZK, Semestre2, "Semestre 2");
KORVO_RS(Chaines_ZK, Semestre3, "Semestre 3");
KORVO_RS(Chaines_ZK, Semestre4, "Semestre 4");
KORVO_RS(Chaines_ZK, Semestre5, "Semestre 5");
KORVO_RS(Chaines_ZK, Semestre6, "Semestre 6");
KORVO_RS(Chaines_ZK, Semestre7, "Semestre 7");
KORVO_RS(Chaines_ZK, Semestre8, "Semestre 8");
KORVO_RS(Chaines_ZK, Trimestre1, "Trimestre 1");
KORVO_RS(Chaines_ZK, Trimestre2, "Trimestre 2");
KORVO_RS(Chaines_ZK, Trimestre3, "Trimestre 3");
KORVO_RS(Chaines_ZK, AbrevSemestre1, "S1");
KORVO_RS(Chaines_ZK, AbrevSemestre2, "S2");
KORVO_RS(Chaines_ZK, AbrevSemestre3, "S3");
KORVO_RS(Chaines_ZK, AbrevSemestre4, "S4");
KORVO_RS(Chaines_ZK, AbrevSemestre5, "S5");
KORVO_RS(Chaines_ZK, AbrevSemestre6, "S6");
KORVO_RS(Chaines_ZK, AbrevSemestre7, "S7");
KORVO_RS(Chaines_ZK, AbrevSemestre8, "S8");
KORVO_RS(Chaines_ZK, AbrevTrimestre1, "T1");
KORVO_RS(Chaines_ZK, AbrevTrimestre2, "T2");
KORVO_RS(Chaines_ZK, AbrevTrimestre3, "T3");

struct TypePeriodeNotation {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t NumeroCalendrierNotation = 0;  // 0 = none
  TDateTime DateDebut;
  TDateTime DateFin;
  uint32_t Proprietaire = 0;  // user copy, 0 = none
  TColor Couleur = 0;
  std::string Abrev;
  friend bool operator==(const TypePeriodeNotation&, const TypePeriodeNotation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypePeriodeNotation, (),
                      (Ident, Libelle, NumeroCalendrierNotation, DateDebut, DateFin, Proprietaire, Couleur, Abrev))

class TXiCalendrierNotation;
class TXiCopieUtilisateur;

class TXiPeriodeNotation_Base : public TXiClientServeur<TypePeriodeNotation> {
  KORVO_CLASSE(TXiPeriodeNotation_Base, TXiClientServeur<TypePeriodeNotation>)
 public:
  TXiPeriodeNotation_Base(TXiCalendrierNotation* AXiCalendrierNotation, TXiCopieUtilisateur* AXiCopieUtilisateur);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCalendrierNotation* XiCalendrierNotation = nullptr;
  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TIndex* IndexLibelle = nullptr;  // unique
  TIndex* IndexCalendrierDebutLibelle = nullptr;
  TIndex* IndexProprietaire = nullptr;
};

class TXiPeriodeNotation : public TXiPeriodeNotation_Base {
  KORVO_CLASSE(TXiPeriodeNotation, TXiPeriodeNotation_Base)
 public:
  using TXiPeriodeNotation_Base::TXiPeriodeNotation_Base;
  // Grey (8421504), owned by the connected user's copy.
  void InitialiserArticle(TypePeriodeNotation& article) override;

  // The periods of a calendar by DateDebut, Libelle, number.
  std::vector<uint32_t> ChercherParNumeroCalendrierNotation(uint32_t ACalendrier);
  uint32_t GetCalendrierNotation(uint32_t ANumero) const;
  TDateTime GetDateDebut(uint32_t ANumero) const;
  TDateTime GetDateFin(uint32_t ANumero) const;
  // The standard abbreviation of a standard label ("Trimestre 2" gives "T2"), compared exactly in the current
  // language; empty for any other label.
  static std::string AbreviationParDefaut(const std::string& ALibelle);
};

}  // namespace korvo

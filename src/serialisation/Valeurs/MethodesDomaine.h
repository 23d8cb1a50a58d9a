// TMethodesDomaine: routines over week sets that need more than the set itself: creation from dates, week-list
// texts and 52-digit texts, continuity, widening, fortnightly patterns, week numbers as text and month ranks;
// TMethodesIntegerParSemaine: the weeks whose value passes a threshold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

KORVO_RS(MethodesDomaine, DomaineLe, "le");
KORVO_RS(MethodesDomaine, DomaineDu, "du");
KORVO_RS(MethodesDomaine, DomaineAu, "au");
KORVO_RS(MethodesDomaine, DomaineEntreLe, "entre le");
KORVO_RS(MethodesDomaine, DomaineEtLe, "et le");
KORVO_RS(MethodesDomaine, Semaine, "semaine");

class TMethodesDomaine {
 public:
  TMethodesDomaine() = delete;

  // One run of consecutive weeks; false for the empty set.
  static bool EstContinu(const TypeDomaine& ADomaine);
  // Every week from the first to the last.
  static void RendreContinu(TypeDomaine& ADomaine);
  static void SupprimerLesSemaines(int32_t ADebut, int32_t AFin, TypeDomaine& ADomaine);
  // Flips the weeks of the mask.
  static void InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque);
  // The rank of the week among the weeks 1..ASemaine that share its membership of the set.
  static uint32_t RangSemaine(int32_t ASemaine, const TypeDomaine& ADomaine);
  // The raw values compared as signed numbers.
  static bool PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2);
  static TypeDomaine PremieresSemaines(const TypeDomaine& ADomaine, int32_t ANombreSemaines);
  // Every run widened by weeks before and after (within 1..52); true when the result differs.
  static bool Etendre(int32_t ANombreSemainesAvant, int32_t ANombreSemainesApres, const TypeDomaine& ADomaine,
                      TypeDomaine& ADomaineEtendu);
  // A fortnightly pattern at the start of the set: single weeks two weeks apart, from ADebut to AFin.
  static void EstEnQuinzaine(const TypeDomaine& ADomaine, int32_t& ADebut, int32_t& AFin, bool& AEstEnQuinzaine);
  static void RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine);

  static TypeDomaine CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit, bool ADateComprise);
  // The school weeks between two dates (either order); empty when one lies outside the year.
  static TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate);
  // 52 characters, week i set unless character i is "0"; a shorter text gives the empty set.
  static TypeDomaine CreerDepuisString(std::string_view AValeur);
  static std::string ToStringWithoutBracket(const TypeDomaine& AValeur);
  // A week-list text "[1..3,7]" of school weeks, or of ISO calendar weeks with ACalendaire; a malformed text
  // gives the empty set.
  static TypeDomaine CreerDepuisStrDomaine(std::string_view AValeur, bool ACalendaire, TDateTime APremiereDate);
  static std::string ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire, TDateTime APremiereDate);
  // "semaine 4" or "semaine 4 - 9".
  static std::string ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                         bool AAvecSemainesCalendaires);
  // The weeks that month rank 1..13 of the school year touches.
  static TypeDomaine SemainesDuMois(int32_t AMois, TDateTime APremiereDate);
  static uint32_t TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine);
  static TypeDomaineMensuel CardinalToTypeDomaineMensuel(uint32_t AValeur);
};

class TMethodesIntegerParSemaine {
 public:
  TMethodesIntegerParSemaine() = delete;
  // The weeks w of ADomaine whose value is strictly greater than the threshold.
  static TypeDomaine DomaineDepassantSeuil(const TypeIntegerParSemaine& AValeurs, int32_t ASeuil,
                                           const TypeDomaine& ADomaine);
};

}  // namespace korvo

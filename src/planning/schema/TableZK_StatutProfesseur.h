// TXiStatutProfesseur: the teacher statuses (each name once) with their yearly quota split into T1, T2 and T3;
// one is the default status of new teachers; the standard statuses are protected.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "Librairies/Conteneurs/Ensembles.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeStatutProfesseur {
  uint32_t Ident = 0;
  std::string Nom;
  int32_t Quotite = 0;  // yearly service quota
  int32_t T1 = 0;       // teaching time
  int32_t T2Forfait = 0;
  int32_t T3 = 0;
  bool Defaut = false;  // given to new teachers
  int32_t QuotiteHebdomadaire = 0;
  int32_t MaxT1ParSemaine = 0;
  int32_t MaxT1ParCycle = 0;
  TypeDomaine DomaineApplication;  // the weeks over which the quota is spread
  friend bool operator==(const TypeStatutProfesseur&, const TypeStatutProfesseur&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeStatutProfesseur, (),
                      (Ident, Nom, Quotite, T1, T2Forfait, T3, Defaut, QuotiteHebdomadaire, MaxT1ParSemaine,
                       MaxT1ParCycle, DomaineApplication))

class TXiStatutProfesseur_Base : public TXiClientServeur<TypeStatutProfesseur> {
  KORVO_CLASSE(TXiStatutProfesseur_Base, TXiClientServeur<TypeStatutProfesseur>)
 public:
  void ApresConstruction() override;

  TIndex* IndexNom = nullptr;     // unique
  TIndex* IndexDefaut = nullptr;  // non-unique
};

class TXiStatutProfesseur : public TXiStatutProfesseur_Base {
  KORVO_CLASSE(TXiStatutProfesseur, TXiStatutProfesseur_Base)
 public:
  TXiStatutProfesseur();
  ~TXiStatutProfesseur() override;
  // A weekly quota of 2100 over weeks 1 to 41.
  void InitialiserArticle(TypeStatutProfesseur& article) override;

  // The lowest-numbered default status, 0 when none.
  uint32_t NumeroParDefaut();
  uint32_t ChercherParNom(const std::string& ANom);
  // A standard status refuses modification and deletion until the table is emptied.
  void ProtegerArticle(uint32_t ANumero) { FProteges.Add(ANumero); }
  bool EstModifiable(uint32_t ANumero) override { return !FProteges.Contains(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !FProteges.Contains(ANumero); }
  void Vider() override;

  // (Quotite - T1 - T3 - T2Forfait) / T1, 0 when T1 <= 0; 0 for N = 0; EExceptionArticleInexistant for a
  // missing status.
  double CoefficientT2(uint32_t ANumero) const;
  // CoefficientT2(N) x t1 to the nearest integer, halves to even.
  int32_t CalculerT2(uint32_t ANumero, int32_t AT1) const;
  // Quotite - T1 - T3 - T2Forfait of status N (0 when N names none).
  int32_t T2Variable(uint32_t ANumero) const;
  // The status whose CoefficientT2 x 10000 is nearest to AValeur, strictly nearer than AValeur itself (so 0 for
  // AValeur <= 0); the lowest number among equals.
  uint32_t StatutLePlusProche(double AValeur) const;

 private:
  TypeEnsembleCardinal FProteges;
};

}  // namespace korvo

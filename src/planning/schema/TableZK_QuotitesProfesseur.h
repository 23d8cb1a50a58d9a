// TXiQuotitesProfesseur: the week-by-week quotas of each teacher (one article per teacher), with the array of 52
// weekly values TypeFixedArrayOfValeurHebdomadaire.
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>

#include "serialisation/Valeurs/Domaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

// Weeks 1 to 52 at positions 0 to 51.
using TypeIntegerParSemaine = std::array<int32_t, NombreSemainesAnnee>;

// 52 Integer values, one per week; a week set's weeks outside 1 to 52 are ignored.
struct TypeFixedArrayOfValeurHebdomadaire {
  TypeIntegerParSemaine FValeurs{};

  int32_t LireValeur(int32_t ASemaine) const { return FValeurs[Indice(ASemaine)]; }
  void AffecterValeur(int32_t ASemaine, int32_t AValeur) { FValeurs[Indice(ASemaine)] = AValeur; }
  void Vider() { FValeurs.fill(0); }
  void Copier(const TypeFixedArrayOfValeurHebdomadaire& ASource) { FValeurs = ASource.FValeurs; }
  // Vider, then AValeur in every week of the set.
  void Remplir(int32_t AValeur, const TypeDomaine& ASemaines);
  void Ajouter(const TypeFixedArrayOfValeurHebdomadaire& AAutre, const TypeDomaine& ASemaines);
  void Soustraire(const TypeFixedArrayOfValeurHebdomadaire& AAutre, const TypeDomaine& ASemaines);
  // The sum over the weeks of the set.
  int64_t Cumuler(const TypeDomaine& ASemaines) const;
  // The weeks of the set whose value is above 0.
  TypeDomaine DomaineValeursPositives(const TypeDomaine& ASemaines) const;
  int32_t ValeurMinimale() const;
  // Never below 0.
  int32_t ValeurMaximale() const;
  friend bool operator==(const TypeFixedArrayOfValeurHebdomadaire&,
                         const TypeFixedArrayOfValeurHebdomadaire&) = default;

 private:
  // Out-of-range weeks raise.
  static size_t Indice(int32_t ASemaine);
};
BOOST_DESCRIBE_STRUCT(TypeFixedArrayOfValeurHebdomadaire, (), (FValeurs))

struct TypeQuotitesProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  TypeFixedArrayOfValeurHebdomadaire Quotites;
  friend bool operator==(const TypeQuotitesProfesseur&, const TypeQuotitesProfesseur&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeQuotitesProfesseur, (), (Ident, NumeroProfesseur, Quotites))

class TParametresConfiguration;
class TParametresStatutProfesseur;
class TXiRessource;
class TXiStatutProfesseur;

class TXiQuotitesProfesseur_Base : public TXiClientServeur<TypeQuotitesProfesseur> {
  KORVO_CLASSE(TXiQuotitesProfesseur_Base, TXiClientServeur<TypeQuotitesProfesseur>)
 public:
  TXiQuotitesProfesseur_Base(TParametresConfiguration* AParametresConfiguration,
                             TParametresStatutProfesseur* AParametresStatutProfesseur, TXiRessource* AXiRessource,
                             TXiStatutProfesseur* AXiStatutProfesseur);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TParametresConfiguration* ParametresConfiguration = nullptr;
  TParametresStatutProfesseur* ParametresStatutProfesseur = nullptr;
  TXiRessource* XiRessource = nullptr;
  TXiStatutProfesseur* XiStatutProfesseur = nullptr;
  TIndex* IndexNumeroProfesseur = nullptr;  // unique
};

class TXiQuotitesProfesseur : public TXiQuotitesProfesseur_Base {
  KORVO_CLASSE(TXiQuotitesProfesseur, TXiQuotitesProfesseur_Base)
 public:
  using TXiQuotitesProfesseur_Base::TXiQuotitesProfesseur_Base;
  ~TXiQuotitesProfesseur() override;
  // The quota article of the teacher, 0 when none.
  uint32_t NumeroDeProfesseur(uint32_t AProfesseur);
  // A new quota record for the teacher: with the CFA option, the status's quota spread evenly over its weeks of
  // application (0 in every week when it has none); otherwise the teacher's service quota over the 52 weeks.
  void InitialiserQuotitesDeProfesseur(uint32_t AProfesseur, TypeQuotitesProfesseur& AArticle);
};

}  // namespace korvo

// The stored resource table ("RESSOURCE"): its stored record TypeNetRessource, the adapters of its layouts over
// TNetRessource_Base, its instanciator and its default-row manager (no rows). Only the fields of a resource's
// genre are converted each way, but the colour and the protection of every genre; references follow the rules of
// each field; while a time-grid conversion is in progress the hour limits are rescaled.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/NetXiZK.h"
#include "planning/stockage/Type_NetAdresse.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

struct TypeNetRessource {
  uint32_t Ident = 0;
  std::string Identifiant;
  std::string Nom;
  std::string LibelleLong;
  std::string Code;
  int32_t EffectifSaisi = 0;
  bool EstPublie = false;
  bool HorsEnseignement = false;
  int32_t MaxHeuresJour = 0;
  int32_t MaxHeuresHebdo = 0;
  TypeDomaine DomaineModifie;
  uint32_t IdentProprietaire = 0;
  uint32_t Genre = 0;  // TypeGenreRessource in its low byte
  int32_t QuotiteService = 0;
  int32_t QuotiteT1 = 0;
  int32_t QuotiteT1MaxHebdo = 0;
  int32_t QuotiteT1MaxCycle = 0;
  int32_t QuotiteT2 = 0;
  int32_t QuotiteT3 = 0;
  int32_t NombreMoisDeTravail = 0;
  int32_t QuotiteMensuelle = 0;
  uint32_t ModeCalculHS = 0;
  uint32_t IdentCivilite = 0;
  uint32_t IdentStatut = 0;
  std::string Prenom;
  std::string Email;
  std::string NomJF;
  TypeNetAdresse Adresse;
  TypeNetTelephoneProfesseur Telephone;
  TypeNetInfoNaissanceProfesseur InfoNaissance;
  uint32_t IdentCalendrier = 0;
  bool LiensSelonEleves = false;
  uint32_t NombreSalles = 0;
  uint32_t Protection = 0;
  uint32_t IdentSite = 0;
  int32_t JoursParAnMaximum = 0;
  int32_t JoursParSemaineMaximum = 0;
  int32_t DemiJoursParSemaineMaximum = 0;
  bool AvecReceptionSMS = false;
  bool AvecReceptionEMAIL = false;
  bool AccessibleALaReservation = false;
  TColor Couleur = 0;
  uint32_t CoutHoraireDefaut = 0;
  uint32_t PeriodeVeskDeporte = 0;
  std::string Memo;
  uint32_t IdentMaquetteReleve = 0;
  uint32_t IdentMaquetteBulletin = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRessource, (),
                      (Ident, Identifiant, Nom, LibelleLong, Code, EffectifSaisi, EstPublie, HorsEnseignement,
                       MaxHeuresJour, MaxHeuresHebdo, DomaineModifie, IdentProprietaire, Genre, QuotiteService,
                       QuotiteT1, QuotiteT1MaxHebdo, QuotiteT1MaxCycle, QuotiteT2, QuotiteT3, NombreMoisDeTravail,
                       QuotiteMensuelle, ModeCalculHS, IdentCivilite, IdentStatut, Prenom, Email, NomJF, Adresse,
                       Telephone, InfoNaissance, IdentCalendrier, LiensSelonEleves, NombreSalles, Protection, IdentSite,
                       JoursParAnMaximum, JoursParSemaineMaximum, DemiJoursParSemaineMaximum, AvecReceptionSMS,
                       AvecReceptionEMAIL, AccessibleALaReservation, Couleur, CoutHoraireDefaut, PeriodeVeskDeporte,
                       Memo, IdentMaquetteReleve, IdentMaquetteBulletin))

// The common ancestor of the layouts of the resource table.
template <class N>
class TNetRessource_Base : public TNetXiZKType<TypeRessource, N> {
 public:
  using TNetXiZKType<TypeRessource, N>::TNetXiZKType;

 protected:
  TXiRessource* Ressources() const { return static_cast<TXiRessource*>(this->Table()); }
};

// The current layout.
class TNetRessource : public TNetRessource_Base<TypeNetRessource> {
  KORVO_CLASSE(TNetRessource, TNetXi)
 public:
  using TNetRessource_Base::TNetRessource_Base;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetRessource& net, TypeRessource& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeRessource& article, TypeNetRessource& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetRessource& net) override;
};

// A resource from a record of the current layout (every layout's conversion ends in it): the fields of its genre,
// references by their rules, hour limits rescaled while a grid conversion is in progress.
void LireRessource(TBaseXiZK* baseXiZK, TXiRessource* xi, const TypeNetRessource& net, TypeRessource& ressource,
                   TRef<IResultat>& erreurs);

// The hour limits of a resource rescaled to the new grid while a time-grid conversion is in progress in that base
// (also the last step of the older layouts' conversions).
void ConvertirLimitesRessourceSelonGrille(TBaseXiZK* baseXiZK, TypeRessource& ressource);

class TGestionnaireArticlesInitiauxRessource : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxRessource, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
};

struct TInstanciateurRessource {
  // The adapter of the base's layout registered under "RESSOURCE"; the default-row manager registered with the
  // planning base.
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo

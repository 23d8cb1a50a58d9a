// TXiMaquetteReleve: the grade transcript layouts (title, establishment header, what is shown of the student, the
// recipient, the grades and school life, the signature block), one of them the default layout.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/Type_OptionsMaquette.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeMaquetteReleve {
  uint32_t Ident = 0;
  std::string Libelle;
  bool EstParDefaut = false;
  std::string Titre;
  TypeOptionEnteteEtablissementPourReleveEtBulletin OptionEnteteEtablissement = TOEERB_EnteteDefiniDansParametre;
  std::string NomEntete;
  uint32_t NumeroEntete = 0;  // a letterhead
  TypeEnsembleOptionAffichageElevePourReleveEtBulletin OptionsAffichageEleve;
  TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin OptionsAffichageDestinataire;
  TypeEnsembleOptionMentionParticulirePourReleveEtBulletin OptionsAffichageMentionParticuliere;
  std::string LibelleMention;
  TypeEnsembleOptionDevoirsPourReleve OptionsAffichageDevoirs;
  TypeEnsembleOptionQuelsServicesPourReleveEtBulletin OptionsAffichageQuelsServices;
  TypeEnsembleOptionQuelsServicesPourReleveEtBulletin OptionsAffichageQuelsSousServices;
  TypeEnsembleOptionVieScolairePourReleveEtBulletin OptionsAffichageVieScolaire;
  bool AvecSignataire = false;
  std::string NomSignataire;
  uint32_t NumeroSignature = 0;  // a signature
  friend bool operator==(const TypeMaquetteReleve&, const TypeMaquetteReleve&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeMaquetteReleve, (),
                      (Ident, Libelle, EstParDefaut, Titre, OptionEnteteEtablissement, NomEntete, NumeroEntete,
                       OptionsAffichageEleve, OptionsAffichageDestinataire, OptionsAffichageMentionParticuliere,
                       LibelleMention, OptionsAffichageDevoirs, OptionsAffichageQuelsServices,
                       OptionsAffichageQuelsSousServices, OptionsAffichageVieScolaire, AvecSignataire, NomSignataire,
                       NumeroSignature))

class TXiEntete;
class TXiSignature;

class TXiMaquetteReleve_Base : public TXiClientServeur<TypeMaquetteReleve> {
  KORVO_CLASSE(TXiMaquetteReleve_Base, TXiClientServeur<TypeMaquetteReleve>)
 public:
  // The tables received are not owned; they belong to the same base.
  TXiMaquetteReleve_Base(TXiEntete* AXiEntete, TXiSignature* AXiSignature);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiEntete* XiEntete = nullptr;
  TXiSignature* XiSignature = nullptr;
  TIndex* IndexLibelle = nullptr;       // unique
  TIndex* IndexEstParDefaut = nullptr;  // non-unique
};

class TXiMaquetteReleve : public TXiMaquetteReleve_Base {
  KORVO_CLASSE(TXiMaquetteReleve, TXiMaquetteReleve_Base)
 public:
  using TXiMaquetteReleve_Base::TXiMaquetteReleve_Base;
  ~TXiMaquetteReleve() override;
  void InitialiserArticle(TypeMaquetteReleve& article) override;
  // The lowest-numbered layout marked as default, 0 when none.
  uint32_t NumeroParDefaut();
  // Neither the default layout nor a layout that an article references can be deleted.
  bool EstSupprimable(uint32_t ANumero) override;
};

}  // namespace korvo

#include "planning/requetes/RequetesVisuIndividu.h"

#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/Type_Adresse.h"

namespace korvo {

const TypeUtilisateur* UtilisateurDeCopie(const TypeCopieUtilisateur& ACopie, TBaseXiUTI* ABase) {
  TBaseXiUTI* base = ABase ? ABase : GetBaseXiUTI();
  return base && ACopie.NoOriginal != 0 ? base->Utilisateurs()->Contenu(ACopie.NoOriginal) : nullptr;
}

std::string LoginEnClair(const TXiAuthentifiant& AXiAuthentifiant, uint32_t AAuthentifiant) {
  const TypeAuthentifiant* a = AAuthentifiant ? AXiAuthentifiant.Contenu(AAuthentifiant) : nullptr;
  return a ? a->Login.ValeurEnClair() : std::string();
}

std::string TRequetesVisuIndividu::GetLibelleLieu(uint32_t ALieu) const {
  const TypeLieu* lieu = XiLieu ? XiLieu->Contenu(ALieu) : nullptr;
  return lieu ? lieu->Libelle : std::string();
}

std::string TRequetesVisuIndividu::GetNomPays(uint32_t APays) const {
  const TypePays* pays = XiPays ? XiPays->Contenu(APays) : nullptr;
  return pays ? pays->Nom : std::string();
}

std::string TRequetesVisuIndividu::GetNomCivilite(uint32_t ACivilite) const {
  const TypeCivilite* civilite = XiCivilite ? XiCivilite->Contenu(ACivilite) : nullptr;
  return civilite ? civilite->Nom : std::string();
}

bool TRequetesVisuIndividu::Remplir(TypeIndividuAffiche& AIndividu, uint32_t ACivilite, const std::string& ANom,
                                    const std::string& APrenom, const TypeAdresse* AAdresse) const {
  AIndividu.Civilite = GetNomCivilite(ACivilite);
  AIndividu.Nom = ANom;
  AIndividu.Prenom = APrenom;
  AIndividu.Adresse = AAdresse;
  return true;
}

std::string TRequetesVisuIndividu::CivilitePersonne(uint32_t APersonne) const {
  TypeIndividuAffiche individu;
  return LireIndividu(APersonne, individu) ? individu.Civilite : std::string();
}

std::string TRequetesVisuIndividu::NomPersonneSelonFormat(uint32_t APersonne, TypeFormatNom AFormat) const {
  TypeIndividuAffiche i;
  if (!LireIndividu(APersonne, i)) return {};
  return korvo::NomPersonneSelonFormat(i.Civilite, i.Nom, i.Prenom, AFormat, i.Eleve);
}

template <class Lire>
std::string TRequetesVisuIndividu::TexteAdresse(uint32_t APersonne, Lire ALire) const {
  TypeIndividuAffiche individu;
  if (!LireIndividu(APersonne, individu) || !individu.Adresse) return {};
  return ALire(*individu.Adresse);
}

std::string TRequetesVisuIndividu::Adresse1Personne(uint32_t APersonne) const {
  return TexteAdresse(APersonne, [](const TypeAdresse& a) { return a.Adresse1; });
}
std::string TRequetesVisuIndividu::Adresse2Personne(uint32_t APersonne) const {
  return TexteAdresse(APersonne, [](const TypeAdresse& a) { return a.Adresse2; });
}
std::string TRequetesVisuIndividu::Adresse3Personne(uint32_t APersonne) const {
  return TexteAdresse(APersonne, [](const TypeAdresse& a) { return a.Adresse3; });
}
std::string TRequetesVisuIndividu::Adresse4Personne(uint32_t APersonne) const {
  return TexteAdresse(APersonne, [](const TypeAdresse& a) { return a.Adresse4; });
}
std::string TRequetesVisuIndividu::CodePostalPersonne(uint32_t APersonne) const {
  return TexteAdresse(APersonne, [](const TypeAdresse& a) { return a.CodePostal; });
}
std::string TRequetesVisuIndividu::VillePersonne(uint32_t APersonne) const {
  return TexteAdresse(APersonne, [this](const TypeAdresse& a) { return GetLibelleLieu(a.Ville); });
}
std::string TRequetesVisuIndividu::ComplementPersonne(uint32_t) const { return {}; }
std::string TRequetesVisuIndividu::PaysPersonne(uint32_t APersonne) const {
  return TexteAdresse(APersonne, [this](const TypeAdresse& a) { return GetNomPays(a.NumeroPays); });
}

}  // namespace korvo

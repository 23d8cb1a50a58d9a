#include "planning/impression/SupImpressionChoixRendu.h"

#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesVisuClasse.h"
#include "planning/requetes/RequetesVisuGroupe.h"
#include "planning/requetes/RequetesVisuMatiere.h"
#include "planning/requetes/RequetesVisuProfesseur.h"
#include "planning/requetes/RequetesVisuSalle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

namespace {

using R = TRenduCoursZK;
constexpr const char* kSeparateur = " - ";

TypeParametresAffichage Si(TypeParametresAffichage AParametres, bool ACondition, TypeParametreAffichage AParametre) {
  return ACondition ? AParametres.Avec(AParametre) : AParametres;
}

}  // namespace

std::string TImpChoixRendu::StrMatiereSelonRendu(uint32_t ANumero, R::TypeRenduMatiere ARendu) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeMatiere* matiere = base.XiMatiere->Contenu(ANumero);
  if (matiere == nullptr) return {};
  const bool code = ARendu.Contient(R::impAffCode), libLong = ARendu.Contient(R::impAffLibLong);
  const bool autreTexte = (code && !matiere->CodeMatiere.empty()) || (libLong && !matiere->NomComplet.empty());
  TypeParametresAffichage p;
  p = Si(p, code, PAI_Code);
  p = Si(p, libLong, PAI_LibelleLong);
  p = Si(p, ARendu.Contient(R::impAffLibelle) || !autreTexte, PAI_Nom);
  return RequetesImpression(base).VisuMatiere->LibelleMatiereSansCouleur(ANumero, p, kSeparateur);
}

std::string TImpChoixRendu::StrEnseignantSelonRendu(uint32_t ANumero, R::TypeRenduProf ARendu) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeRessource* prof = base.XiRessource->Contenu(ANumero);
  if (prof == nullptr) return {};
  TypeParametresAffichage p;
  p = Si(p, ARendu.Contient(R::impAffProfCode), PAI_Code);
  p = Si(p, ARendu.Contient(R::impAffProfCivilite), PAI_Civilite);
  if (ARendu.Contient(R::impAffProfNom) || prof->Code.empty()) {
    p = p.Avec(PAI_Nom);
    p = Si(p, ARendu.Contient(R::impAffProfNomMajuscule), PAI_EnMajuscule);
  }
  p = Si(p, ARendu.Contient(R::impAffProfPrenom), PAI_Prenom);
  p = Si(p, ARendu.Contient(R::impAffProfInitialePrenom), PAI_InitialeDuPrenom);
  return RequetesImpression(base).VisuProfesseur->StrProfesseur(ANumero, p, kSeparateur);
}

std::string TImpChoixRendu::StrRegroupementSelonRendu(uint32_t ANumero, R::TypeRenduGroupe ARendu) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeRessource* groupe = base.XiRessource->Contenu(ANumero);
  if (groupe == nullptr) return {};
  TypeParametresAffichage p;
  p = Si(p, ARendu.Contient(R::impAffCode), PAI_Code);
  p = Si(p, ARendu.Contient(R::impAffLibelle) || groupe->Code.empty(), PAI_Nom);
  return RequetesImpression(base).VisuGroupe->LibelleRessource(ANumero, p, kSeparateur);
}

std::string TImpChoixRendu::StrSalleSelonRendu(uint32_t ANumero, R::TypeRenduSalle ARendu) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeRessource* salle = base.XiRessource->Contenu(ANumero);
  if (salle == nullptr) return {};
  const bool code = ARendu.Contient(R::impAffSalleCode), libLong = ARendu.Contient(R::impAffSalleLibLong);
  const bool autreTexte = (code && !salle->Code.empty()) || (libLong && !salle->LibelleLong.empty());
  TypeParametresAffichage p;
  p = Si(p, code, PAI_Code);
  p = Si(p, libLong, PAI_LibelleLong);
  p = Si(p, ARendu.Contient(R::impAffSalleNom) || !autreTexte, PAI_Nom);
  return RequetesImpression(base).VisuSalle->LibelleSalle(ANumero, p, kSeparateur);
}

TypeParametresAffichage TImpChoixRendu::PartiesDiplomeSelonRendu(const TypeRessource& AClasse,
                                                                 R::TypeRenduDiplome ARendu) {
  TypeParametresAffichage p;
  p = Si(p, ARendu.Contient(R::impAffCode), PAI_CodeDiplome);
  p = Si(p, ARendu.Contient(R::impAffLibLong), PAI_LibelleLongDiplome);
  p = Si(p, ARendu.Contient(R::impAffLibelle) || (AClasse.Code.empty() && AClasse.LibelleLong.empty()), PAI_NomDiplome);
  return p;
}

namespace {

// The bits of both sets.
TypeParametresAffichage Union(TypeParametresAffichage A, TypeParametresAffichage B) {
  return TypeParametresAffichage::DepuisBits(A.Bits() | B.Bits());
}

// The class parts of the part's class and PAI_Diplome under PAI_Diplome, PAI_Partition under PAI_Partition.
TypeParametresAffichage PrefixesPartie(TBaseXiZK& ABase, uint32_t APartie, TypeParametresAffichage AParamAffichage,
                                       R::TypeRenduDiplome ARenduDiplome) {
  TypeParametresAffichage p;
  if (AParamAffichage.Contient(PAI_Diplome)) {
    const uint32_t classe = ABase.XiRelationRessourcePartition->GetClasseDeRessource(APartie);
    if (const TypeRessource* c = ABase.XiRessource->Contenu(classe))
      p = TImpChoixRendu::PartiesDiplomeSelonRendu(*c, ARenduDiplome);
    p = p.Avec(PAI_Diplome);
  }
  return Si(p, AParamAffichage.Contient(PAI_Partition), PAI_Partition);
}

}  // namespace

TypeParametresAffichage TImpChoixRendu::PartiesTDOptionSelonRendu(uint32_t APartie,
                                                                  TypeParametresAffichage AParamAffichage,
                                                                  R::TypeRenduDiplome ARenduDiplome,
                                                                  R::TypeRenduTD ARenduPartie) {
  TBaseXiZK& base = BaseZKEnCours();
  TypeParametresAffichage p = PrefixesPartie(base, APartie, AParamAffichage, ARenduDiplome);
  const TypeRessource* partie = base.XiRessource->Contenu(APartie);
  const bool sansTexte = partie == nullptr || (partie->Code.empty() && partie->LibelleLong.empty());
  p = Si(p, ARenduPartie.Contient(R::impAffCode), PAI_CodeTDOpt);
  p = Si(p, ARenduPartie.Contient(R::impAffLibLong), PAI_LibelleLongTDOpt);
  p = Si(p, ARenduPartie.Contient(R::impAffLibelle) || sansTexte, PAI_NomTDOpt);
  return p;
}

std::string TImpChoixRendu::StrDiplomeTDOptionSelonRenduEtParams(uint32_t ANumero, const TRenduCoursZK& ARendu,
                                                                 TypeParametresAffichage AParamAffichage,
                                                                 bool APourAutrePublic) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeRessource* ressource = base.XiRessource->Contenu(ANumero);
  if (ressource == nullptr) return {};
  const R::TypeRenduDiplome diplome = APourAutrePublic ? ARendu.FRenduAutreDiplome : ARendu.FRenduDiplome;
  TypeParametresAffichage p;
  switch (ressource->Genre) {
    case Classe:
      p = PartiesDiplomeSelonRendu(*ressource, diplome);
      break;
    case TD:
      p = PartiesTDOptionSelonRendu(ANumero, AParamAffichage, diplome,
                                    APourAutrePublic ? ARendu.FRenduAutreTD : ARendu.FRenduTD);
      break;
    case Option:
      p = PartiesTDOptionSelonRendu(ANumero, AParamAffichage, diplome,
                                    APourAutrePublic ? ARendu.FRenduAutreOption : ARendu.FRenduOption);
      break;
    default:
      break;
  }
  return RequetesImpression(base).VisuClasse->StrClasse(ANumero, p.Avec(PAI_SansChevrons), kSeparateur);
}

std::string TImpChoixRendu::StrDiplomeSelonRenduEtParams(uint32_t ANumero, R::TypeRenduDiplome ARendu,
                                                         TypeParametresAffichage AParamAffichage) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeRessource* ressource = base.XiRessource->Contenu(ANumero);
  if (ressource == nullptr) return {};
  TypeParametresAffichage p;
  if (ressource->Genre == TD || ressource->Genre == Option) p = PrefixesPartie(base, ANumero, AParamAffichage, ARendu);
  const bool code = ARendu.Contient(R::impAffCode), libLong = ARendu.Contient(R::impAffLibLong);
  if (code) p = p.Avec(PAI_CodeTDOpt).Avec(PAI_CodeDiplome);
  if (libLong) p = p.Avec(PAI_LibelleLongTDOpt).Avec(PAI_LibelleLongDiplome);
  const bool sansTexte = ressource->Code.empty() && !(libLong && !ressource->LibelleLong.empty());
  if (ARendu.Contient(R::impAffLibelle) || sansTexte) p = p.Avec(PAI_NomTDOpt).Avec(PAI_NomDiplome);
  return RequetesImpression(base).VisuClasse->StrClasse(ANumero, Union(p, {PAI_SansChevrons}), kSeparateur);
}

}  // namespace korvo

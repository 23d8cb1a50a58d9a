#include "planning/entites/ImplServiceZK_ModeleCours.h"

#include <tuple>

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_ProtectionModeleCours.h"
#include "planning/schema/TableZK_RelationModeleCoursFamille.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo {

void TServiceModeleCours::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceModeleCours>();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiModeleCours);
  DeclarerParametresNumeroArticleParNom(info.get(), {"ANumeroModeleCours", "ATableauModelesCours"}, b.XiModeleCours);
  for (const char* m : {"ModifierProprietaire", "ModifierProprietaireTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroProprietaire", b.XiCopieUtilisateur);
  DeclarerParametreNumeroArticle(info.get(), "ModifierTypologieCours", "ANumeroTypologie", b.XiTypologieCours);
  DeclarerParametreNumeroArticle(info.get(), "ModifierPonderation", "ANumeroPonderation", b.XiPonderation);
  DeclarerParametreNumeroArticle(info.get(), "ModifierSiteCours", "ANumeroSite", b.XiSite);
  DeclarerParametreNumeroArticle(info.get(), "ModifierRubriques", "ASousFamilles.Elements", b.XiSousFamille);
  for (const char* m : {"AjouterAdministre", "EnleverAdministre"})
    DeclarerParametreNumeroEtGenreArticle(info.get(), m, "ANumeroAdministre",
                                          b.AssocParGenre().Tables(InfoType<TypeGenreAdministre>()),
                                          "AGenreAdministre");
  RecenserProxyEntite<IServiceModeleCours>(this);
}

void TServiceModeleCours::Creer(const std::string& ANomModele, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = CreerArticleAvec(*BaseZK()->XiModeleCours, &TypeModeleCours::Nom, ANomModele);
}

void TServiceModeleCours::ModifierNom(uint32_t ANumeroModeleCours, const std::string& ANomModele) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiModeleCours, ANumeroModeleCours, &TypeModeleCours::Nom, ANomModele);
}

void TServiceModeleCours::ModifierProprietaire(uint32_t ANumeroModeleCours, uint32_t ANumeroProprietaire) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiModeleCours, ANumeroModeleCours, &TypeModeleCours::ProprietaireModele,
                       ANumeroProprietaire);
}

TRef<IResultat> TServiceModeleCours::ModifierProprietaireTableau(const std::vector<uint32_t>& ATableauModelesCours,
                                                                 uint32_t ANumeroProprietaire,
                                                                 TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiModeleCours, ATableauModelesCours, AOption,
                          [&](uint32_t n) { ModifierProprietaire(n, ANumeroProprietaire); });
}

void TServiceModeleCours::ModifierTypologieCours(uint32_t ANumeroModeleCours, uint32_t ANumeroTypologie) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiModeleCours, ANumeroModeleCours, &TypeModeleCours::NumeroTypologie,
                       ANumeroTypologie);
}

void TServiceModeleCours::ModifierStatutExportTaviron(uint32_t ANumeroModeleCours,
                                                      TypeStatusExportationTaviron AStatut) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiModeleCours, ANumeroModeleCours, &TypeModeleCours::StatutExportationTaviron,
                       AStatut);
}

void TServiceModeleCours::ModifierRespectDesPauses(uint32_t ANumeroModeleCours, bool ARespectDesPauses) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiModeleCours, ANumeroModeleCours, &TypeModeleCours::RespectDesPauses,
                       ARespectDesPauses);
}

void TServiceModeleCours::ModifierPresenceObligatoire(uint32_t ANumeroModeleCours, bool APresenceObligatoire) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiModeleCours, ANumeroModeleCours, &TypeModeleCours::PresenceObligatoire,
                       APresenceObligatoire);
}

void TServiceModeleCours::ModifierPonderation(uint32_t ANumeroModeleCours, uint32_t ANumeroPonderation) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiModeleCours, ANumeroModeleCours, &TypeModeleCours::NumeroPonderation,
                       ANumeroPonderation);
}

void TServiceModeleCours::ModifierSiteCours(uint32_t ANumeroModeleCours, uint32_t ANumeroSite) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiModeleCours, ANumeroModeleCours, &TypeModeleCours::NumeroSite, ANumeroSite);
}

void TServiceModeleCours::ModifierEffectif(uint32_t ANumeroModeleCours, uint32_t AEffectif) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiModeleCours, ANumeroModeleCours, &TypeModeleCours::Effectif, AEffectif);
}

void TServiceModeleCours::ModifierRubriques(uint32_t ANumeroModeleCours, const std::vector<uint32_t>& ASousFamilles,
                                            TypeOptionOperationTableau /*AOption*/) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  TXiRelationModeleCoursFamille& relations = *b.XiRelationModeleCoursFamille;
  EnTransaction([&] {
    VerifierModificationAutorisee(b.XiModeleCours, ANumeroModeleCours);
    for (uint32_t n : relations.ChercherParNumeroModeleCours(ANumeroModeleCours)) relations.Supprimer(n);
    for (uint32_t s : ASousFamilles) {
      if (relations.Chercher(ANumeroModeleCours, s) != 0) continue;
      TypeRelationModeleCoursFamille relation;
      relations.InitialiserArticle(relation);
      relation.NumeroModeleCours = ANumeroModeleCours;
      relation.NumeroSousFamille = s;
      std::ignore = relations.CreerArticle(relation);
    }
  });
}

void TServiceModeleCours::ModifierMemoCours(uint32_t ANumeroModeleCours, const std::string& AMemo) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiModeleCours, ANumeroModeleCours, &TypeModeleCours::Memo, AMemo);
}

void TServiceModeleCours::ModifierIndisposEtVoeux(uint32_t ANumeroModeleCours,
                                                  const std::vector<int32_t>& APlacesIndispos,
                                                  const std::vector<int32_t>& APlacesVoeux) {
  VerifierAppelant();
  TXiModeleCours& modeles = *BaseZK()->XiModeleCours;
  VerifierModificationAutorisee(&modeles, ANumeroModeleCours);
  TypeModeleCours modele;
  modeles.LireArticleExistant(ANumeroModeleCours, modele);
  modele.IndispoParDefaut = APlacesIndispos;
  modele.VoeuParDefaut = APlacesVoeux;
  modeles.ModifierArticle(ANumeroModeleCours, modele);
}

void TServiceModeleCours::ModifierProtectionCours(uint32_t ANumeroModeleCours, TypeProtectionAcces AProtection) {
  VerifierAppelant();
  TXiModeleCours& modeles = *BaseZK()->XiModeleCours;
  VerifierModificationAutorisee(&modeles, ANumeroModeleCours);
  TypeModeleCours modele;
  modeles.LireArticleExistant(ANumeroModeleCours, modele);
  if (modele.ProtectionCours == AProtection) return;
  modele.ProtectionCours = AProtection;
  if (AProtection == AccesProtege) modele.AccesLimiteUtilProfil = true;
  modeles.ModifierArticle(ANumeroModeleCours, modele);
}

void TServiceModeleCours::AjouterAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre,
                                            uint32_t ANumeroAdministre) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  TXiProtectionModeleCours& protections = *b.XiProtectionModeleCours;
  EnTransaction([&] {
    VerifierModificationAutorisee(b.XiModeleCours, ANumeroModeleCours);
    if (AGenreAdministre == User)
      VerifierExistence(b.XiCopieUtilisateur, ANumeroAdministre);
    else
      VerifierExistence(b.XiCopieGroupeUtilisateur, ANumeroAdministre);
    const TypeAdministre administre{AGenreAdministre, ANumeroAdministre};
    // Already listed: nothing to do.
    if (protections.Chercher(ANumeroModeleCours, administre) != 0) return;
    // A group covers its users: their own rows give way.
    if (AGenreAdministre == Grp)
      for (uint32_t n : protections.ChercherNumeros(ANumeroModeleCours)) {
        const TypeAdministre listee = protections.Contenu(n)->Administre;
        if (listee.Genre != User) continue;
        const TypeCopieUtilisateur* copie = b.XiCopieUtilisateur->Contenu(listee.NumeroAdministre);
        if (copie && copie->NoCopieGroupe == ANumeroAdministre) protections.Supprimer(n);
      }
    TypeProtectionModeleCours protection;
    protections.InitialiserArticle(protection);
    protection.NumeroModeleCours = ANumeroModeleCours;
    protection.Administre = administre;
    std::ignore = protections.CreerArticle(protection);
  });
}

void TServiceModeleCours::EnleverProtection(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre,
                                            uint32_t ANumeroAdministre) {
  TXiProtectionModeleCours& protections = *BaseZK()->XiProtectionModeleCours;
  const uint32_t n = protections.Chercher(ANumeroModeleCours, TypeAdministre{AGenreAdministre, ANumeroAdministre});
  if (n == 0) throw EExceptionArticleInexistant(&protections, n);
  protections.Supprimer(n);
}

void TServiceModeleCours::EnleverAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre,
                                            uint32_t ANumeroAdministre) {
  VerifierAppelant();
  VerifierModificationAutorisee(BaseZK()->XiModeleCours, ANumeroModeleCours);
  EnleverProtection(ANumeroModeleCours, AGenreAdministre, ANumeroAdministre);
}

void TServiceModeleCours::ModifierAccesLimiteUtilProfil(uint32_t ANumeroModeleCours, bool AAccesLimiteUtilProfil) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  TXiModeleCours& modeles = *b.XiModeleCours;
  EnTransaction([&] {
    VerifierModificationAutorisee(&modeles, ANumeroModeleCours);
    TypeModeleCours modele;
    modeles.LireArticleExistant(ANumeroModeleCours, modele);
    if (modele.AccesLimiteUtilProfil == AAccesLimiteUtilProfil) return;
    modele.AccesLimiteUtilProfil = AAccesLimiteUtilProfil;
    // The profile rule replaces the listed administrators.
    if (AAccesLimiteUtilProfil)
      for (uint32_t n : b.XiProtectionModeleCours->ChercherNumeros(ANumeroModeleCours))
        b.XiProtectionModeleCours->Supprimer(n);
    modeles.ModifierArticle(ANumeroModeleCours, modele);
  });
}

void TServiceModeleCours::ModifierPlacement(uint32_t ANumeroModeleCours, bool ACoursMobile,
                                            TypeGenreFractionnement AFractionnement) {
  VerifierAppelant();
  TXiModeleCours& modeles = *BaseZK()->XiModeleCours;
  VerifierModificationAutorisee(&modeles, ANumeroModeleCours);
  TypeModeleCours modele;
  modeles.LireArticleExistant(ANumeroModeleCours, modele);
  modele.CoursMobile = ACoursMobile;
  modele.Fractionnement = AFractionnement;
  modeles.ModifierArticle(ANumeroModeleCours, modele);
}

void TServiceModeleCours::Supprimer(uint32_t ANumeroModeleCours) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierSuppressionAutorisee(b.XiModeleCours, ANumeroModeleCours);
    for (uint32_t n : b.XiProtectionModeleCours->ChercherNumeros(ANumeroModeleCours))
      b.XiProtectionModeleCours->Supprimer(n);
    // Its sub-families are its own: they would otherwise keep it from being deleted.
    for (uint32_t n : b.XiRelationModeleCoursFamille->ChercherParNumeroModeleCours(ANumeroModeleCours))
      b.XiRelationModeleCoursFamille->Supprimer(n);
    b.XiModeleCours->Supprimer(ANumeroModeleCours);
  });
}

TRef<IResultat> TServiceModeleCours::SupprimerTableau(const std::vector<uint32_t>& ATableauModelesCours,
                                                      TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiModeleCours, ATableauModelesCours, AOption, [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo

#include "planning/entites/ImplServiceZK_AnnulationCours.h"

#include <string>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesAdministreUtilisateur.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/services/ResultatBase.h"

namespace korvo {

void TServiceAnnulationCours::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceAnnulationCours>();
  TBaseXiZK& b = *BaseZK();
  DeclarerParametreNumeroArticle(info.get(), "ModifierMotif", "ANumeroAnnulationCours", b.XiAnnulationCours);
  DeclarerParametreNumeroArticle(info.get(), "ModifierMotif", "ANumeroMotif", b.XiMotifAnnulation);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerLienCours", "ANumeroAnnulationCours", b.XiAnnulationCours);
  DeclarerParametreNumeroArticle(info.get(), "ModifierMotifTableau", "ATableauAnnulations.Elements",
                                 b.XiAnnulationCours);
  DeclarerParametreNumeroArticle(info.get(), "ModifierMotifTableau", "ANumeroMotif", b.XiMotifAnnulation);
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroAnnulationCours", b.XiAnnulationCours);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauAnnulations.Elements", b.XiAnnulationCours);
  std::ignore = RecenserProxy<IServiceAnnulationCours>(this, MasqueClientsPlanning);
}

void TServiceAnnulationCours::ModifierMotif(uint32_t ANumeroAnnulationCours, uint32_t ANumeroMotif) {
  TXiAnnulationCours& xi = *BaseZK()->XiAnnulationCours;
  VerifierModificationAutorisee(&xi, ANumeroAnnulationCours);
  TypeAnnulationCours a;
  xi.LireArticleExistant(ANumeroAnnulationCours, a);
  if (a.NumeroMotifAnnulation == ANumeroMotif) return;
  a.NumeroMotifAnnulation = ANumeroMotif;
  xi.ModifierArticle(ANumeroAnnulationCours, a);
}

void TServiceAnnulationCours::SupprimerLienCours(uint32_t ANumeroAnnulationCours) {
  TXiAnnulationCours& xi = *BaseZK()->XiAnnulationCours;
  TypeAnnulationCours a;
  xi.LireArticleExistant(ANumeroAnnulationCours, a);
  a.NumeroCours = 0;
  xi.ModifierArticle(ANumeroAnnulationCours, a);
}

void TServiceAnnulationCours::ModifierMotifTableau(const std::vector<uint32_t>& ATableauAnnulations,
                                                   uint32_t ANumeroMotif, TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  // The batch answers nothing: a failure that does not end it is journaled.
  std::ignore = OperationTableau(r.get(), BaseZK()->XiAnnulationCours, ATableauAnnulations, AOption, [&](uint32_t n) {
    try {
      ModifierMotif(n, ANumeroMotif);
    } catch (const std::exception&) {
      if (AOption != OOT_AnnulerSiErreur)
        JournaliserExceptionCourante("Base", "Motif de l'annulation de cours " + std::to_string(n) + " non modifié");
      throw;
    }
  });
}

void TServiceAnnulationCours::VerifierAuteur(uint32_t AModifiant) {
  TBaseXiZK& b = *BaseZK();
  TypeCopieUtilisateur auteur, connecte;
  b.XiCopieUtilisateur->LireArticleExistant(AModifiant, auteur);
  b.XiCopieUtilisateur->LireArticleExistant(NumeroCopieUtilisateurConnecte(b.XiCopieUtilisateur), connecte);
  if (RequetesZK(b)->AdministreUtilisateur->EstAdministrateurServeurCourant(connecte.NoOriginal)) return;
  if (auteur.NoCopieGroupe != connecte.NoCopieGroupe) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
}

void TServiceAnnulationCours::Supprimer(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaine) {
  TBaseXiZK& b = *BaseZK();
  TXiAnnulationCours& xi = *b.XiAnnulationCours;
  VerifierSuppressionAutorisee(&xi, ANumeroAnnulationCours);
  EnTransaction([&] {
    TypeAnnulationCours a;
    xi.LireArticleExistant(ANumeroAnnulationCours, a);
    VerifierAuteur(a.Modifiant);
    const TypeDomaine retirees = (ADomaine - b.ParametresTemps->GetDomaineVerrouillage()) * a.DomaineAnnulation;
    if (retirees.EstVide()) DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
    TXiRelationAnnulationCoursRessource& relations = *b.XiRelationAnnulationCoursRessource;
    if (retirees == a.DomaineAnnulation) {
      for (uint32_t n : relations.ChercherNumeros(ANumeroAnnulationCours)) relations.Supprimer(n);
      xi.Supprimer(ANumeroAnnulationCours);
      return;
    }
    const TypeDomaine restantes = a.DomaineAnnulation - retirees;
    // A relation stays even when no week is left to it.
    for (uint32_t n : relations.ChercherNumeros(ANumeroAnnulationCours)) {
      TypeRelationAnnulationCoursRessource r = *relations.Contenu(n);
      r.DomaineRelation = r.DomaineRelation * restantes;
      relations.ModifierArticle(n, r);
    }
    a.DomaineAnnulation = restantes;
    xi.ModifierArticle(ANumeroAnnulationCours, a);
  });
}

TRef<IResultat> TServiceAnnulationCours::SupprimerTableau(const std::vector<uint32_t>& ATableauAnnulations,
                                                          const TypeDomaine& ADomaine,
                                                          TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiAnnulationCours, ATableauAnnulations, AOption,
                          [&](uint32_t n) { Supprimer(n, ADomaine); });
}

}  // namespace korvo

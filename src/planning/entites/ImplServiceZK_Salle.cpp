#include "planning/entites/ImplServiceZK_Salle.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/evaluation/ParcoursRessources.h"
#include "planning/evaluation/RoutinesCours.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_RessourceInterne.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo {

namespace {

constexpr TColor CouleurSalle = 8421504;  // grey

const TRequetesSalles& RequetesSalles(TBaseXiZK& ABase) {
  const TRequetesZK* requetes = RequetesZK(ABase);
  if (!requetes || !requetes->Salles) throw Exception("Requêtes des salles absentes");
  return *requetes->Salles;
}

}  // namespace

void TServiceSalle::DefinirProxies() {
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSalle>();
  DeclarerSerialisateursParametres(info.get());
  TBaseXiZK& b = *BaseZK();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "ModifierNBSalleDuTableau", "ATableauRessources.Elements", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "ModifierNombreSalles", "ANumeroRessource", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "ModifierSite", "ANumeroRessource", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "ModifierSite", "ANumeroSite", b.XiSite);
  DeclarerParametreNumeroArticle(info.get(), "ModifierSiteDuTableau", "ATableauRessources.Elements", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "ModifierSiteDuTableau", "ANumeroSite", b.XiSite);
  DeclarerParametreNumeroArticle(info.get(), "ModifierGroupeDeSalleDuTableau", "ATableauSalles.Elements",
                                 b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "ModifierGroupeDeSalleDuTableau", "ANumeroGroupe", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "DissocierLesSallesDuGroupe", "ANumeroRessource", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "ModifierAccessibleALaReservationTableau", "ATableauRessources.Elements",
                                 b.XiRessource);
  AjouterProxy(korvo::Creer<TProxyServiceRessource<IServiceSalle>>(this, this).release());
}

TypeRessource TServiceSalle::LireSalleModifiable(uint32_t ASalle) {
  if (!DroitModifierSalles()) RefuserRessource<TResultatBaseDroitsInsuffisants>();
  if (RessourceEstProtegee(ASalle)) RefuserRessource<TResultatBaseArticleProtege>();
  TXiRessource& xi = *BaseZK()->XiRessource;
  VerifierModificationAutorisee(&xi, ASalle);
  TypeRessource r;
  xi.LireArticleExistant(ASalle, r);
  return r;
}

void TServiceSalle::VerifierSalle(const TypeRessource& ARessource) {
  if (ARessource.Genre != Salle) DeclencherContexteIncorrect();
}

void TServiceSalle::VerifierDroitDistant() const {
  if (AppelDistant() && !DroitModifierSalles()) RefuserRessource<TResultatBaseDroitsInsuffisants>();
}

void TServiceSalle::Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif,
                          uint32_t& ANumeroCree) {
  CreerRessource(Salle, ACode, ANom, {}, CouleurSalle, 0, true, AEffectif, 0, false, ANumeroCree);
}

void TServiceSalle::ModifierNombreSalles(uint32_t ANumeroRessource, int32_t ANombreSalles) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    TypeRessource r = LireSalleModifiable(ANumeroRessource);
    if (ANombreSalles <= 0) RefuserRessource<TResultatBaseModificationImpossible>();
    VerifierSalle(r);
    if (ANombreSalles > 1) {
      const std::vector<uint32_t> logisticiens =
          b.XiRelationLogisticienSalle->ListeLogisticiensDeSalle(ANumeroRessource);
      if (!logisticiens.empty())
        ServicePersonnel(b)->EnleverLesSallesAssocieesPourTableau(logisticiens, {ANumeroRessource},
                                                                  OOT_ContinuerSiErreur);
    }
    switch (VerdictNombreSalles(b, ANumeroRessource, ANombreSalles)) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4:
        b.XiRessource->LireArticleExistant(ANumeroRessource, r);
        r.NombreSalles = ANombreSalles;
        b.XiRessource->ModifierArticle(ANumeroRessource, r);
        return;
      case 5:
        RefuserRessource<TResultatBaseRessourceDansGroupe>();
      case 7:
        RefuserRessource<TResultatBaseNombreSallesTropFaible>();
      case 8:
        RefuserRessource<TResultatBasePlusDUneSalleUtilisee>();
      case 9:
        RefuserRessource<TResultatBasePlusDUneSalleSimultanee>();
      case 10:
        RefuserRessource<TResultatBaseGroupeDeSalleNonVide>();
      case 11:
        // Logisticians still attached (their detachment failed): nothing written, and said so.
        RefuserRessource<TResultatBaseModificationImpossible>();
      default:
        RefuserRessource<TResultatBaseRessourceErronnee>();
    }
  });
}

TRef<IResultat> TServiceSalle::ModifierNBSalleDuTableau(const TTableau& ATableauRessources, int32_t ANbSalle,
                                                        TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierNombreSalles(n, ANbSalle); });
}

void TServiceSalle::ModifierSite(uint32_t ANumeroRessource, uint32_t ANumeroSite) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    if (!DroitModifierSalles()) RefuserRessource<TResultatBaseDroitsInsuffisants>();
    if (RessourceEstProtegee(ANumeroRessource)) RefuserRessource<TResultatBaseArticleProtege>();
    if (ANumeroSite == 0 || !b.XiSite->ArticleExiste(ANumeroSite))
      throw EExceptionArticleInexistant(b.XiSite, ANumeroSite);
    TypeRessource r;
    b.XiRessource->LireArticleExistant(ANumeroRessource, r);
    VerifierSalle(r);
    if (r.NumeroSite == ANumeroSite) return;
    r.NumeroSite = ANumeroSite;
    b.XiRessource->ModifierArticle(ANumeroRessource, r);
    std::vector<uint32_t> cours;
    for (uint32_t c :
         ListeCoursDeRessource(ANumeroRessource, false, false, false, 0, false, DomaineAnneeComplete, false))
      if (const TypeCours* contenu = b.XiCours->Contenu(c); contenu && contenu->Persistance == epBase)
        cours.push_back(c);
    MarquerDomaineModifieTableauCours(cours);
    if (r.NombreSalles > 1)
      for (uint32_t salle : RequetesSalles(b).ListeSallesDeSalleMultiple(ANumeroRessource))
        ModifierSite(salle, ANumeroSite);
  });
}

TRef<IResultat> TServiceSalle::ModifierSiteDuTableau(const TTableau& ATableauRessources, uint32_t ANumeroSite,
                                                     TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierSite(n, ANumeroSite); });
}

void TServiceSalle::ModifierGroupeDeSalleDuTableau(const TTableau& ATableauSalles, uint32_t ANumeroGroupe,
                                                   TypeOptionOperationTableau) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierDroitDistant();
    const TRequetesSalles& salles = RequetesSalles(b);
    if (ANumeroGroupe != 0) {
      TypeRessource g;
      b.XiRessource->LireArticleExistant(ANumeroGroupe, g);
      VerifierSalle(g);
      const auto contenues = static_cast<int64_t>(salles.ListeSallesDeSalleMultiple(ANumeroGroupe).size());
      if (g.NombreSalles <= 1 || g.NombreSalles - contenues < static_cast<int64_t>(ATableauSalles.size()))
        RefuserRessource<TResultatBaseNombreSallesTropFaible>();
    }
    for (uint32_t salle : ATableauSalles) {
      TypeRessource k;
      b.XiRessource->LireArticleExistant(salle, k);
      // Only rooms go into a group, and never a group into itself.
      if (k.Genre != Salle || salle == ANumeroGroupe) DeclencherContexteIncorrect();
      if (const std::vector<uint32_t> groupes = salles.SallesMultiplesDeSalle(salle); groupes.size() == 1)
        SupprimerRelationsEntreLesRessources(groupes.front(), salle);
      if (ANumeroGroupe == 0) continue;
      if (salles.CapaciteSalle(salle) < salles.CapaciteSalle(ANumeroGroupe))
        RefuserRessource<TResultatBaseCapaciteSalleInsuffisante>();
      AjouterLienRessources(ANumeroGroupe, salle);
    }
  });
}

void TServiceSalle::DissocierLesSallesDuGroupe(uint32_t ANumeroRessource) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierDroitDistant();
    TypeRessource r;
    b.XiRessource->LireArticleExistant(ANumeroRessource, r);
    VerifierSalle(r);
    if (r.NombreSalles <= 1) RefuserRessource<TResultatBaseModificationImpossible>();
    for (uint32_t salle : RequetesSalles(b).ListeSallesDeSalleMultiple(ANumeroRessource))
      SupprimerRelationsEntreLesRessources(ANumeroRessource, salle);
  });
}

TRef<IResultat> TServiceSalle::ModifierAccessibleALaReservationTableau(const TTableau& ATableauRessources,
                                                                       bool AAccessible,
                                                                       TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) {
    EnTransaction([&] {
      TypeRessource r = LireSalleModifiable(n);
      VerifierSalle(r);
      if (r.AccessibleALaReservation == AAccessible) return;
      r.AccessibleALaReservation = AAccessible;
      BaseZK()->XiRessource->ModifierArticle(n, r);
    });
  });
}

}  // namespace korvo

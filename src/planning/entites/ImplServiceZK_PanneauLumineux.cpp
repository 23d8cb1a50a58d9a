#include "planning/entites/ImplServiceZK_PanneauLumineux.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "Librairies/ReseauKorvo/CustomCodage.h"
#include "bases/NetResultat.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ServiceZK_Authentifiant.h"
#include "planning/requetes/RequetesAuthentifiants.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatDebug.h"
#include "planning/services/ServiceZK_Famille.h"

namespace korvo {

namespace {

// The longest password a new panel is given, whatever the setting.
constexpr uint32_t kLongueurMaxMotDePasse = 1000;
// The level an item waits at while two groups are swapped.
constexpr int32_t kNiveauAttente = std::numeric_limits<int32_t>::max();
constexpr TypeGenreAffichePanneau kTetes[] = {gap_Salle,  gap_Matiere, gap_EnseignantNom,
                                              gap_Public, gap_Site,    gap_Type};
// Visible on a new panel.
constexpr TypeGenreAffichePanneau kVisibles[] = {gap_Salle,          gap_SalleNom,      gap_Matiere,
                                                 gap_MatiereLibelle, gap_EnseignantNom, gap_EnseignantCivilite,
                                                 gap_Public,         gap_PublicNom};

}  // namespace

int32_t TServicePanneauLumineux::GroupeDe(TypeGenreAffichePanneau AGenre) {
  int32_t groupe = 0;
  for (TypeGenreAffichePanneau tete : kTetes)
    if (AGenre >= tete) ++groupe;
  return groupe;
}

int32_t TServicePanneauLumineux::PositionDansGroupe(TypeGenreAffichePanneau AGenre) {
  return static_cast<int32_t>(AGenre) - static_cast<int32_t>(kTetes[GroupeDe(AGenre) - 1]) + 1;
}

bool TServicePanneauLumineux::EstTeteDeGroupe(TypeGenreAffichePanneau AGenre) {
  return std::find(std::begin(kTetes), std::end(kTetes), AGenre) != std::end(kTetes);
}

void TServicePanneauLumineux::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  InitialiserNetResultat();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServicePanneauLumineux>();
  TBaseXiZK& b = *BaseZK();
  TXiPanneauLumineux* xi = b.XiPanneauLumineux;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierNom", "ANumeroPanneauLumineux", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauPanneauLumineux.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierProprioTableau", "ATableauPanneauxLumineux.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierProprioTableau", "ANumeroCopieUtilisateur", b.XiCopieUtilisateur);
  DeclarerParametreNumeroArticle(info.get(), "ModifierIdentifiantConnexion", "ANumeroPanneauLumineux", xi);
  for (const char* m :
       {"ModifierNomEtablissement", "ModifierNomPage", "ModifierJeuxCouleurPolice", "ModifierIntervalleDefilement",
        "ModifierNombrePlaceAffiche", "ModifierNatureCours", "ModifierTheme", "ModifierCoefPolice",
        "ModifierVisibiliteInfoAffiche", "ModifierOrdreInfoAffiche"})
    DeclarerParametreNumeroArticle(info.get(), m, "ATableauPanneauxLumineux.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "CreerRelationPanneauxRessource", "ANumeroPanneauxLumineux", xi);
  DeclarerParametreNumeroArticle(info.get(), "CreerRelationPanneauxRessource", "ANumeroRessource", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "CreerRelationPanneauxRessource", "ANumeroCree",
                                 b.XiRelationPanneauLumineuxRessource);
  for (const char* m : {"SupprimerRelationPanneauxRessource", "ModifierMemoAffiche", "ModifierPublication"})
    DeclarerParametreNumeroArticle(info.get(), m, "ATableauPanneauxLumineux.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerRelationPanneauxRessource", "ATableauNumeroRessource.Elements",
                                 b.XiRessource);
  RecenserProxyEntite<IServicePanneauLumineux>(this);
}

// ---- Shared steps ----

void TServicePanneauLumineux::VerifierDroit() const { VerifierAppelant(DroitGererPanneauxLumineux); }

uint32_t TServicePanneauLumineux::LongueurMotDePasse() const {
  const uint32_t longueur = BaseZK()->XiPublicationSurInternet->GetLongueurMotDePasse();
  return longueur == 0 ? 8 : std::min(longueur, kLongueurMaxMotDePasse);
}

template <class F>
TRef<IResultat> TServicePanneauLumineux::Tableau(const std::vector<uint32_t>& ANumeros,
                                                 TypeOptionOperationTableau AOption, bool ASuppression,
                                                 F&& AOperation) {
  TRef<IEditionResultatOperationTableau> r =
      ASuppression ? CreerResultatSuppressionTableau(false) : CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiPanneauLumineux, ANumeros, AOption, [&](uint32_t n) {
    VerifierDroit();
    EnTransaction([&] { AOperation(n); });
  });
}

template <class V>
TRef<IResultat> TServicePanneauLumineux::ModifierChampTableau(const std::vector<uint32_t>& ANumeros,
                                                              V TypePanneauLumineux::*AChamp, const V& AValeur,
                                                              TypeOptionOperationTableau AOption) {
  return Tableau(ANumeros, AOption, false,
                 [&](uint32_t n) { ModifierChampArticle(*BaseZK()->XiPanneauLumineux, n, AChamp, AValeur); });
}

// ---- Creation and deletion ----

void TServicePanneauLumineux::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  VerifierDroit();
  TBaseXiZK& b = *BaseZK();
  uint32_t panneau = 0;
  EnTransaction([&] {
    panneau = CreerArticleAvec(*b.XiPanneauLumineux, &TypePanneauLumineux::Nom, ANom);
    for (int32_t g = gap_Salle; g <= gap_Type; ++g) {
      const auto genre = static_cast<TypeGenreAffichePanneau>(g);
      TypeInfoAfficheePanneauLumineux info;
      b.XiInfoAfficheePanneauLumineux->InitialiserArticle(info);
      info.NumeroPanneauLumineux = panneau;
      info.GenreAffiche = genre;
      info.OrdreNiveau1 = GroupeDe(genre);
      info.OrdreNiveau2 = PositionDansGroupe(genre);
      info.Visible = std::find(std::begin(kVisibles), std::end(kVisibles), genre) != std::end(kVisibles);
      b.XiInfoAfficheePanneauLumineux->CreerArticle(info);
    }
    TypeMotDePasseChiffre motDePasse;
    motDePasse.Affecter(TCustomCodage::GetRandomString(static_cast<int32_t>(LongueurMotDePasse()), true, true, true));
    const TypeLoginChiffre login =
        TypeLoginChiffre::De(b.XiAuthentifiant->GenererLoginUnique(ANom, GConnex_PanneauLumineux));
    uint32_t authentifiant = 0;
    ServiceAuthentifiant(b)->Creer(panneau, GConnex_PanneauLumineux, GAut_Net, login, motDePasse, authentifiant);
  });
  ANumeroCree = panneau;
}

void TServicePanneauLumineux::Supprimer(uint32_t APanneau) {
  TBaseXiZK& b = *BaseZK();
  VerifierSuppressionAutorisee(b.XiPanneauLumineux, APanneau);
  std::ignore =
      ServiceFamille(b)->EnleverSousFamillesAElementDuGenre(GF_PanneauLumineux, APanneau, OOT_AnnulerSiErreur);
  for (uint32_t r : b.XiRelationPanneauLumineuxRessource->ChercherParNumeroPanneauLumineux(APanneau))
    b.XiRelationPanneauLumineuxRessource->Supprimer(r);
  for (uint32_t i : b.XiInfoAfficheePanneauLumineux->ChercherParNumeroPanneauLumineux(APanneau))
    b.XiInfoAfficheePanneauLumineux->Supprimer(i);
  TRef<IServiceAuthentifiant> authentifiants = ServiceAuthentifiant(b);
  for (uint32_t a : b.XiAuthentifiant->ChercherParNumeroIndividuEtGenreConnexion(APanneau, GConnex_PanneauLumineux))
    authentifiants->Supprimer(a);
  b.XiPanneauLumineux->Supprimer(APanneau);
}

TRef<IResultat> TServicePanneauLumineux::SupprimerTableau(const std::vector<uint32_t>& ATableauPanneauLumineux,
                                                          TypeOptionOperationTableau AOption) {
  return Tableau(ATableauPanneauLumineux, AOption, true, [&](uint32_t n) { Supprimer(n); });
}

// ---- Name and credentials ----

void TServicePanneauLumineux::ModifierNom(uint32_t ANumeroPanneauLumineux, const std::string& ANom) {
  VerifierDroit();
  ModifierChampArticle(*BaseZK()->XiPanneauLumineux, ANumeroPanneauLumineux, &TypePanneauLumineux::Nom, ANom);
}

void TServicePanneauLumineux::ModifierIdentifiantConnexion(uint32_t ANumeroPanneauLumineux,
                                                           const TypeLoginChiffre& AIdentifiant) {
  VerifierDroit();
  TBaseXiZK& b = *BaseZK();
  const TypeLoginChiffre login = LoginNettoye(AIdentifiant);
  const uint32_t a = b.XiAuthentifiant->ChercherParIndividu(ANumeroPanneauLumineux, GAut_Net, GConnex_PanneauLumineux);
  if (a == 0) throw EExceptionArticleInexistant(b.XiAuthentifiant, a);
  if (login.ValeurEnClair().empty()) DeclencherResultat<TResultatBaseModificationImpossible>();
  const uint32_t detenteur =
      IndividuDeLogin(*b.XiAuthentifiant, login.ValeurEnClair(), GAut_Net, GConnex_PanneauLumineux);
  if (detenteur != 0 && detenteur != ANumeroPanneauLumineux) DeclencherResultat<TResultatBaseLoginDejaUtilise>();
  ServiceAuthentifiant(b)->ModifierLogin(a, login);
}

// ---- Settings ----

TRef<IResultat> TServicePanneauLumineux::ModifierProprioTableau(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                                uint32_t ANumeroCopieUtilisateur,
                                                                TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauPanneauxLumineux, &TypePanneauLumineux::Proprietaire, ANumeroCopieUtilisateur,
                              AOption);
}
TRef<IResultat> TServicePanneauLumineux::ModifierNomEtablissement(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                                  const std::string& ANomEtablissement,
                                                                  TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauPanneauxLumineux, &TypePanneauLumineux::NomEtablissement, ANomEtablissement,
                              AOption);
}
TRef<IResultat> TServicePanneauLumineux::ModifierNomPage(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                         const std::string& ANomPage,
                                                         TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauPanneauxLumineux, &TypePanneauLumineux::NomPage, ANomPage, AOption);
}
TRef<IResultat> TServicePanneauLumineux::ModifierJeuxCouleurPolice(
    const std::vector<uint32_t>& ATableauPanneauxLumineux, TypeJeuxCouleurPolice AJeuxCouleurPolice,
    TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauPanneauxLumineux, &TypePanneauLumineux::JeuxPolice, AJeuxCouleurPolice, AOption);
}
TRef<IResultat> TServicePanneauLumineux::ModifierIntervalleDefilement(
    const std::vector<uint32_t>& ATableauPanneauxLumineux, int32_t ANombreSeconde, TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauPanneauxLumineux, &TypePanneauLumineux::IntervalleDefilement, ANombreSeconde,
                              AOption);
}
TRef<IResultat> TServicePanneauLumineux::ModifierNombrePlaceAffiche(
    const std::vector<uint32_t>& ATableauPanneauxLumineux, int32_t ANombreNombrePlaceAffiche,
    TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauPanneauxLumineux, &TypePanneauLumineux::NombreHeureAffiche,
                              ANombreNombrePlaceAffiche, AOption);
}
TRef<IResultat> TServicePanneauLumineux::ModifierNatureCours(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                             TypeEnsembleNatureCours AEnsNaturesCours,
                                                             TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauPanneauxLumineux, &TypePanneauLumineux::NaturedesCours, AEnsNaturesCours,
                              AOption);
}
TRef<IResultat> TServicePanneauLumineux::ModifierTheme(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                       TypeTheme ATheme, TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauPanneauxLumineux, &TypePanneauLumineux::Theme, ATheme, AOption);
}
TRef<IResultat> TServicePanneauLumineux::ModifierCoefPolice(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                            int32_t ACoefPolice, TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauPanneauxLumineux, &TypePanneauLumineux::CoefPolice, ACoefPolice, AOption);
}
TRef<IResultat> TServicePanneauLumineux::ModifierMemoAffiche(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                             bool AMemoAffiche, TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauPanneauxLumineux, &TypePanneauLumineux::MemoAffiche, AMemoAffiche, AOption);
}
TRef<IResultat> TServicePanneauLumineux::ModifierPublication(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                             bool AEstPublie, TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauPanneauxLumineux, &TypePanneauLumineux::EstPublie, AEstPublie, AOption);
}

// ---- Displayed items ----

TRef<IResultat> TServicePanneauLumineux::ModifierVisibiliteInfoAffiche(
    const std::vector<uint32_t>& ATableauPanneauxLumineux, TypeGenreAffichePanneau AGenreAffiche, bool AVisible,
    TypeOptionOperationTableau AOption) {
  return Tableau(ATableauPanneauxLumineux, AOption, false, [&](uint32_t n) {
    TBaseXiZK& b = *BaseZK();
    VerifierModificationAutorisee(b.XiPanneauLumineux, n);
    TXiInfoAfficheePanneauLumineux& infos = *b.XiInfoAfficheePanneauLumineux;
    const uint32_t i = infos.ChercherNumero(n, AGenreAffiche);
    TypeInfoAfficheePanneauLumineux info;
    infos.LireArticleExistant(i, info);
    info.Visible = AVisible;
    infos.ModifierArticle(i, info);
  });
}

void TServicePanneauLumineux::DeplacerGroupe(uint32_t APanneau, TypeGenreAffichePanneau AGenreAffiche,
                                             int32_t ADifferentiel) {
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiPanneauLumineux, APanneau);
  if (!EstTeteDeGroupe(AGenreAffiche)) DeclencherContexteIncorrect();
  TXiInfoAfficheePanneauLumineux& infos = *b.XiInfoAfficheePanneauLumineux;
  TypeInfoAfficheePanneauLumineux tete;
  infos.LireArticleExistant(infos.ChercherNumero(APanneau, AGenreAffiche), tete);
  const int32_t ancien = tete.OrdreNiveau1;
  int64_t nouveau = int64_t{ancien} + ADifferentiel;
  // Without site management the site group, alone at its level, is hidden: the move goes over it.
  if (nouveau != ancien && !b.ParametresSite->GestionSitesActive() && nouveau >= 1 && nouveau <= kNombreGroupes) {
    const std::vector<uint32_t> la = infos.ChercherParPanneauEtOrdreNiveau1(APanneau, static_cast<int32_t>(nouveau));
    if (la.size() == 1 && infos.Contenu(la[0])->GenreAffiche == gap_Site) nouveau += ADifferentiel > 0 ? 1 : -1;
  }
  if (nouveau < 1 || nouveau > kNombreGroupes) DeclencherContexteIncorrect();
  const auto deplacer = [&](int32_t ADe, int32_t AVers) {
    for (uint32_t i : infos.ChercherParPanneauEtOrdreNiveau1(APanneau, ADe)) {
      TypeInfoAfficheePanneauLumineux info = *infos.Contenu(i);
      info.OrdreNiveau1 = AVers;
      infos.ModifierArticle(i, info);
    }
  };
  deplacer(static_cast<int32_t>(nouveau), kNiveauAttente);
  deplacer(ancien, static_cast<int32_t>(nouveau));
  deplacer(kNiveauAttente, ancien);
}

TRef<IResultat> TServicePanneauLumineux::ModifierOrdreInfoAffiche(const std::vector<uint32_t>& ATableauPanneauxLumineux,
                                                                  TypeGenreAffichePanneau AGenreAffiche,
                                                                  int32_t ADifferentiel,
                                                                  TypeOptionOperationTableau AOption) {
  return Tableau(ATableauPanneauxLumineux, AOption, false,
                 [&](uint32_t n) { DeplacerGroupe(n, AGenreAffiche, ADifferentiel); });
}

// ---- Resources shown ----

void TServicePanneauLumineux::CreerRelationPanneauxRessource(uint32_t ANumeroPanneauxLumineux,
                                                             uint32_t ANumeroRessource, uint32_t& ANumeroCree) {
  VerifierDroit();
  TXiRelationPanneauLumineuxRessource& relations = *BaseZK()->XiRelationPanneauLumineuxRessource;
  if (relations.ChercherNumero(ANumeroPanneauxLumineux, ANumeroRessource) != 0) return;
  TypeRelationPanneauLumineuxRessource r;
  relations.InitialiserArticle(r);
  r.NumeroRessource = ANumeroRessource;
  r.NumeroPanneauLumineux = ANumeroPanneauxLumineux;
  ANumeroCree = relations.CreerArticle(r);
}

TRef<IResultat> TServicePanneauLumineux::SupprimerRelationPanneauxRessource(
    const std::vector<uint32_t>& ATableauPanneauxLumineux, const std::vector<uint32_t>& ATableauNumeroRessource,
    TypeOptionOperationTableau AOption) {
  return Tableau(ATableauPanneauxLumineux, AOption, true, [&](uint32_t n) {
    TXiRelationPanneauLumineuxRessource& relations = *BaseZK()->XiRelationPanneauLumineuxRessource;
    for (uint32_t ressource : ATableauNumeroRessource)
      if (const uint32_t r = relations.ChercherNumero(n, ressource); r != 0) relations.Supprimer(r);
  });
}

}  // namespace korvo

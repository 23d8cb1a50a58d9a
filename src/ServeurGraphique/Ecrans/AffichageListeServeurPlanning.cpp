#include "ServeurGraphique/Ecrans/AffichageListeServeurPlanning.h"

#include <algorithm>

#include "ServeurGraphique/Ecrans/ReglesListeServeursPlanning.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo {

namespace {

using TLigne = TypeAffichageServeurPlanning;

int32_t Signe(uint32_t a, uint32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

TAffichageListeServeurPlanning::TAffichageListeServeurPlanning() {
  const auto parTri = TComparaisonXi<TLigne>::De([](const TLigne& a, const TLigne& b) {
    return a.FValeurTri < b.FValeurTri ? -1 : (a.FValeurTri > b.FValeurTri ? 1 : 0);
  });
  IndexArbre = TIndex::Creer(this, parTri, false);
  IndexVisibles = TIndex::CreerFiltre(this, parTri, false, &TLigne::FVisible);
  IndexServeurs = TIndex::Creer(this, TComparaisonXi<TLigne>::De([](const TLigne& a, const TLigne& b) {
                                  const int32_t r = Signe(a.NumeroServeurDonnees, b.NumeroServeurDonnees);
                                  return r != 0 ? r : Signe(a.NumeroServeurSecondaire, b.NumeroServeurSecondaire);
                                }),
                                true);
  IndexSecondaire = TIndex::Creer(this, TComparaisonXi<TLigne>::De([](const TLigne& a, const TLigne& b) {
                                    return Signe(a.NumeroServeurSecondaire, b.NumeroServeurSecondaire);
                                  }),
                                  false);
}

void TAffichageListeServeurPlanning::Reconstruire(TXiServeurDonnees& AServeurs, TXiServeurSecondaire& ASecondaires) {
  Vider();
  // The tree's order computed once: plannings by name, each one's publications by kind then name.
  std::vector<uint32_t> plannings;
  for (uint32_t s : AServeurs) plannings.push_back(s);
  std::stable_sort(plannings.begin(), plannings.end(), [&](uint32_t a, uint32_t b) {
    return ComparerPlannings(AServeurs.Contenu(a)->NomSysteme, AServeurs.Contenu(b)->NomSysteme) < 0;
  });
  std::vector<std::vector<uint32_t>> publications(plannings.size());
  for (uint32_t p : ASecondaires) {
    const TypeServeurSecondaire* s = ASecondaires.Contenu(p);
    const auto it = std::find(plannings.begin(), plannings.end(), s->NumeroServeurDonnees);
    if (it != plannings.end()) publications[static_cast<size_t>(it - plannings.begin())].push_back(p);
  }
  int32_t rang = 0;
  for (size_t i = 0; i < plannings.size(); ++i) {
    const TypeServeurDonnees* d = AServeurs.Contenu(plannings[i]);
    TLigne ligne;
    ligne.FValeurTri = ++rang;
    ligne.FVisible = true;
    ligne.NumeroServeurDonnees = plannings[i];
    ligne.NumeroServeurDonneesPourSelection = plannings[i];
    ligne.Nom = d->NomSysteme;
    ligne.EtatServeur = d->Etat;
    ligne.EstDeploye = true;
    const uint32_t pere = Creer(ligne);
    std::vector<uint32_t>& pubs = publications[i];
    std::stable_sort(pubs.begin(), pubs.end(), [&](uint32_t a, uint32_t b) {
      const TypeServeurSecondaire *sa = ASecondaires.Contenu(a), *sb = ASecondaires.Contenu(b);
      return ComparerPublications(sa->Genre, NomAffichePublication(sa->NomPublie, sa->Genre), sb->Genre,
                                  NomAffichePublication(sb->NomPublie, sb->Genre)) < 0;
    });
    for (uint32_t p : pubs) {
      const TypeServeurSecondaire* s = ASecondaires.Contenu(p);
      TLigne pub;
      pub.FValeurTri = ++rang;
      pub.FVisible = true;
      pub.FNumeroArticlePere = pere;
      pub.NumeroServeurDonnees = plannings[i];
      pub.Nom = NomAffichePublication(s->NomPublie, s->Genre);
      pub.NumeroServeurSecondaire = p;
      pub.Genre = s->Genre;
      pub.EtatServeur = s->Etat;
      Creer(pub);
    }
  }
}

void TAffichageListeServeurPlanning::Deployer(uint32_t AArticle, bool ADeploye) {
  const TLigne* pere = Contenu(AArticle);
  if (!pere || pere->FNumeroArticlePere != 0) return;
  TLigne ligne = *pere;
  ligne.EstDeploye = ADeploye;
  Modifier(AArticle, ligne);
  for (uint32_t n : IndexArbre->Numeros()) {
    const TLigne* c = Contenu(n);
    if (c->FNumeroArticlePere != AArticle || c->FVisible == ADeploye) continue;
    TLigne enfant = *c;
    enfant.FVisible = ADeploye;
    Modifier(n, enfant);
  }
}

int32_t TAffichageListeServeurPlanning::LigneDArticle(uint32_t AArticle) {
  const TLigne* l = Contenu(AArticle);
  return l && l->FVisible ? IndexVisibles->RangDeNumero(AArticle) : 0;
}

uint32_t TAffichageListeServeurPlanning::ArticleDe(uint32_t AServeurDonnees, uint32_t ASecondaire) {
  TLigne cle;
  cle.NumeroServeurDonnees = AServeurDonnees;
  cle.NumeroServeurSecondaire = ASecondaire;
  return IndexServeurs->ChercherPremier(cle);
}

// ---- Selections ----

void TGestionSelection::DefinirLignes(const std::vector<int32_t>& ALignes) {
  FArticles.clear();
  for (int32_t l : ALignes)
    if (const uint32_t a = FTable.ArticleDeLigne(l)) FArticles.insert(a);
}

std::vector<int32_t> TGestionSelection::Lignes() {
  std::vector<int32_t> lignes;
  for (uint32_t a : FArticles)
    if (const int32_t l = FTable.LigneDArticle(a)) lignes.push_back(l);
  std::sort(lignes.begin(), lignes.end());
  return lignes;
}

void TGestionSelection::RetirerInexistants() {
  for (auto it = FArticles.begin(); it != FArticles.end();)
    it = FTable.ArticleExiste(*it) ? std::next(it) : FArticles.erase(it);
}

void TGestionSelectionAvecNumeroArticleExterne::DefinirLignes(const std::vector<int32_t>& ALignes) {
  TGestionSelection::DefinirLignes(ALignes);
  // Rows without a key (the other kind of row) are not this keeper's.
  for (auto it = FArticles.begin(); it != FArticles.end();)
    it = FTable.Contenu(*it)->*FCle != 0 ? std::next(it) : FArticles.erase(it);
}

void TGestionSelectionAvecNumeroArticleExterne::DefinirNumerosExternes(const std::set<uint32_t>& ANumeros) {
  FArticles.clear();
  for (uint32_t n : FTable.IndexArbre->Numeros()) {
    const uint32_t cle = FTable.Contenu(n)->*FCle;
    if (cle != 0 && ANumeros.count(cle) != 0) FArticles.insert(n);
  }
}

std::set<uint32_t> TGestionSelectionAvecNumeroArticleExterne::NumerosExternes() const {
  std::set<uint32_t> numeros;
  for (uint32_t a : FArticles)
    if (const TypeAffichageServeurPlanning* l = FTable.Contenu(a))
      if (l->*FCle != 0) numeros.insert(l->*FCle);
  return numeros;
}

uint32_t TGestionSelectionAvecNumeroArticleExterne::PremierExterne() const {
  const std::set<uint32_t> numeros = NumerosExternes();
  return numeros.empty() ? 0 : *numeros.begin();
}

}  // namespace korvo

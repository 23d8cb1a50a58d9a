// The rows of the planning-server list, without Qt: the display table of the plannings (data servers) and their
// publications (secondary servers) rebuilt from the user base, in tree order (plannings by name, each followed by
// its publications by kind then name), with the visible rows (a publication shows while its planning is unfolded)
// and the lookups by planning and publication; and the selection keepers, which hold articles of the visible rows
// and translate them to rows and to user-base numbers, so that a selection survives every rebuild. Main thread only.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"
#include "tables/CustomXi.h"
#include "tables/IndexComparaison.h"

namespace korvo {

class TXiServeurDonnees;
class TXiServeurSecondaire;

struct TypeAffichageServeurPlanning {
  int32_t FValeurTri = 0;                          // rank in tree order
  bool FVisible = false;                           // the planning row, or a publication of an unfolded planning
  uint32_t FNumeroArticlePere = 0;                 // 0 for a planning row, its planning's row for a publication
  uint32_t NumeroServeurDonnees = 0;               // the planning (a publication's own planning)
  uint32_t NumeroServeurDonneesPourSelection = 0;  // the planning of a planning row, 0 for a publication
  std::string Nom;
  uint32_t NumeroServeurSecondaire = 0;  // 0 for a planning row
  TypeGenreServeurSecondaire Genre = GSS_ServeurHttp;
  TypeEtatServeur EtatServeur = ES_Arrete;
  bool EstDeploye = true;
};

class TAffichageListeServeurPlanning : public TCustomXi<TypeAffichageServeurPlanning> {
  KORVO_CLASSE(TAffichageListeServeurPlanning, TCustomXi<TypeAffichageServeurPlanning>)
 public:
  using TIndex = TIndexComparaison_<TypeAffichageServeurPlanning>;
  TAffichageListeServeurPlanning();
  // Every data server a planning row (unfolded), under it each of its secondary servers.
  void Reconstruire(TXiServeurDonnees& AServeurs, TXiServeurSecondaire& ASecondaires);
  // A planning row folded or unfolded; its publications' visibility follows.
  void Deployer(uint32_t AArticle, bool ADeploye);

  int32_t NombreVisibles() { return static_cast<int32_t>(IndexVisibles->Nombre()); }
  // The article of a visible row (from 1), 0 outside; the visible row of an article, 0 when hidden or gone.
  uint32_t ArticleDeLigne(int32_t ALigne) { return IndexVisibles->NumeroDeRang(ALigne); }
  int32_t LigneDArticle(uint32_t AArticle);
  // The row of that planning (ASecondaire 0) or publication; 0 when none.
  uint32_t ArticleDe(uint32_t AServeurDonnees, uint32_t ASecondaire);

  TIndex* IndexArbre = nullptr;       // FValeurTri
  TIndex* IndexVisibles = nullptr;    // FValeurTri of the visible rows
  TIndex* IndexServeurs = nullptr;    // (NumeroServeurDonnees, NumeroServeurSecondaire), unique
  TIndex* IndexSecondaire = nullptr;  // NumeroServeurSecondaire
};

// A set of selected articles of the visible rows.
class IGestionSelection {
 public:
  // The selection becomes the articles of those visible rows (from 1).
  virtual void DefinirLignes(const std::vector<int32_t>& ALignes) = 0;
  // The visible rows of the selected articles, in row order.
  virtual std::vector<int32_t> Lignes() = 0;
  virtual int32_t Nombre() const = 0;
  // The first selected article (lowest number), 0 when none.
  virtual uint32_t Premier() const = 0;
  // Articles that no longer exist leave the selection.
  virtual void RetirerInexistants() = 0;

 protected:
  ~IGestionSelection() = default;
};

// The same, translated to the external numbers read from a key field of the rows (a 0 key is dropped).
class IGestionSelectionAvecNumeroArticleExterne : public virtual IGestionSelection {
 public:
  // Only the rows whose key is in the set are selected.
  virtual void DefinirNumerosExternes(const std::set<uint32_t>& ANumeros) = 0;
  virtual std::set<uint32_t> NumerosExternes() const = 0;
  virtual int32_t NombreExternes() const = 0;
  virtual uint32_t PremierExterne() const = 0;

 protected:
  ~IGestionSelectionAvecNumeroArticleExterne() = default;
};

class TGestionSelection : public virtual IGestionSelection {
 public:
  explicit TGestionSelection(TAffichageListeServeurPlanning& ATable) : FTable(ATable) {}
  void DefinirLignes(const std::vector<int32_t>& ALignes) override;
  std::vector<int32_t> Lignes() override;
  int32_t Nombre() const override { return static_cast<int32_t>(FArticles.size()); }
  uint32_t Premier() const override { return FArticles.empty() ? 0 : *FArticles.begin(); }
  void RetirerInexistants() override;
  const std::set<uint32_t>& Articles() const { return FArticles; }

 protected:
  TAffichageListeServeurPlanning& FTable;
  std::set<uint32_t> FArticles;
};

class TGestionSelectionAvecNumeroArticleExterne final : public TGestionSelection,
                                                        public IGestionSelectionAvecNumeroArticleExterne {
 public:
  TGestionSelectionAvecNumeroArticleExterne(TAffichageListeServeurPlanning& ATable,
                                            uint32_t TypeAffichageServeurPlanning::*ACle)
      : TGestionSelection(ATable), FCle(ACle) {}
  void DefinirLignes(const std::vector<int32_t>& ALignes) override;
  std::vector<int32_t> Lignes() override { return TGestionSelection::Lignes(); }
  int32_t Nombre() const override { return TGestionSelection::Nombre(); }
  uint32_t Premier() const override { return TGestionSelection::Premier(); }
  void RetirerInexistants() override { TGestionSelection::RetirerInexistants(); }
  void DefinirNumerosExternes(const std::set<uint32_t>& ANumeros) override;
  std::set<uint32_t> NumerosExternes() const override;
  int32_t NombreExternes() const override { return static_cast<int32_t>(NumerosExternes().size()); }
  uint32_t PremierExterne() const override;

 private:
  uint32_t TypeAffichageServeurPlanning::*FCle;
};

}  // namespace korvo

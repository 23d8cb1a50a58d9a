// TFicheGestionConflitsBase: the base users screen ("GST_CONFLITBASE"): every group copy and user copy of the loaded
// planning base, with whether it still exists on the network, owns or modified data; a context menu hands a user's
// owned data to another, deletes copies gone from the network (also the list's delete key), resets or shows a user's
// preference files. The list is reloaded after each hand-over or deletion. Main thread only.
#pragma once

#include <QtCore/QPoint>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/Ecrans/ClassesFrames.h"
#include "ServeurGraphique/Ecrans/ReglesGestionConflitsBase.h"

class QLabel;

namespace korvo {

class TBaseXiZK;
class TNetBase;
class TKvSkinListe;
class TKvSkinPopupMenu;

KORVO_RS(EcrGestionConflitsBase, Titre, "Récapitulatif des utilisateurs de la base");
KORVO_RS(EcrGestionConflitsBase, TitreRemplacement, "Remplacement de propriétaire");
KORVO_RS(EcrGestionConflitsBase, ListeUtilisateurs, "Utilisateurs");
KORVO_RS(EcrGestionConflitsBase, Remplacement, "Remplacement");
KORVO_RS(EcrGestionConflitsBase, EchecTransfert, "Echec du Transfert");
KORVO_RS(EcrGestionConflitsBase, TransfertIncomplet, "Toutes les données n'ont pas pu être tranférées.");
KORVO_RS(EcrGestionConflitsBase, Suppression, "Suppression");
KORVO_RS(EcrGestionConflitsBase, ReinitialisationImpossible, "Réinitialisation impossible");
KORVO_RS(EcrGestionConflitsBase, SansFichier, "Cet utilisateur n'a pas de fichier de préférences");
KORVO_RS(EcrGestionConflitsBase, UtilisateurConnecte,
         "Cet utilisateur est connecté, il est impossible de réinitialiser ses préférences");
KORVO_RS(EcrGestionConflitsBase, VisualisationImpossible, "Visualisation impossible");
KORVO_RS(EcrGestionConflitsBase, ExplorateurImpossible, "Il est impossible de lancer l'explorateur.");

inline constexpr const char* kAideGestionConflitsBase = "MFicheGestionConflitsBase";

class TFicheGestionConflitsBase : public TKvSkinFrame {
 public:
  // The loaded planning base and its stored base (nil: the current ones).
  explicit TFicheGestionConflitsBase(QWidget* AOwner = nullptr, TBaseXiZK* ABase = nullptr, TNetBase* ANet = nullptr);
  ~TFicheGestionConflitsBase() override;

  // The table emptied and filled again from the base; the list's rows follow.
  void Charger();
  TAffichageGestionConflitsBase& Table() { return *FTable; }
  // The row at a data line (0-based) of the list; nil when none.
  const TypeAffichageGestionConflitsBase* Ligne(int32_t ALigne) const;
  // The selected rows in selection order.
  std::vector<TypeAffichageGestionConflitsBase> Selection() const;
  // A data cell's hint (column by name).
  std::string HintCellule(const std::string& AColonne, int32_t ALigne);
  // The context menu, rebuilt (empty while an entry was in progress).
  TKvSkinPopupMenu* ConstruireMenu();

  // The commands, on the first selected row.
  void Transferer(const QPoint& APosition);
  void Supprimer();
  void Reinitialiser(bool AImpression);
  void VoirFichier(bool AImpression);

  // The replacement owner's choice among the candidates (its index; false when cancelled); the selection dialog by
  // default.
  std::function<bool(const std::vector<TCopieUtilisateurConflit>& ACandidats, const QPoint& APosition, int32_t& AChoix)>
      ChoisirRemplacant;
  // Opens the folder of a file; false when it could not. The desktop's file manager by default.
  std::function<bool(const std::string& AChemin)> OuvrirDossier;

  QLabel* LabelTitre = nullptr;
  TKvSkinListe* ListeCopiesUtilisateurs = nullptr;

 protected:
  bool ConstruireFiche() override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void PlacerListe();
  bool PremierUtilisateur(TypeAffichageGestionConflitsBase& ALigne) const;
  void Erreur(const TChaineRessource& AMessage, const TChaineRessource& ATitre);

  TBaseXiZK* FBase;
  TNetBase* FNet;
  std::unique_ptr<TAffichageGestionConflitsBase> FTable;
  std::unique_ptr<TKvSkinPopupMenu> FMenu;
};

// The frame's class reference (registered by name at the first call).
TypeClasseFrame ClasseFicheGestionConflitsBase();

}  // namespace korvo

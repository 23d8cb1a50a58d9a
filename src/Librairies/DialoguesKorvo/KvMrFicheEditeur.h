// TKvMrFicheEditeur: the assistant box whose content is a help-sheet frame (TKvSkinCadreEditeur of the assistant
// kind) with "&Fermer"; in the editing mode its title is an edit laid over the title panel. Main thread only.
#pragma once

#include <QtWidgets/QLineEdit>
#include <string>

#include "Librairies/DialoguesKorvo/KvMrFiche.h"
#include "Librairies/DialoguesKorvo/KvSkinCadreEditeur.h"

namespace korvo {

class TKvMrFicheEditeur : public TKvCustomMrFiche {
 public:
  // Then the mode, then the rich-text file when a name is given.
  TKvMrFicheEditeur(QWidget* AOwner, TKvModeEditeur AMode, TKvbsSkinData* ASkinData,
                    const std::string& AFichierRTF = {});

  TKvSkinCadreEditeur* CadreEditeur() const { return dynamic_cast<TKvSkinCadreEditeur*>(Cadre()); }
  TKvModeEditeur Mode() const { return FMode; }
  // Editing: the title's text in an edit over the title panel (made once); viewing: the edit's text back into the
  // title panel, the edit freed.
  void SetMode(TKvModeEditeur AMode);
  QLineEdit* EditionTitre() const { return FEditionTitre; }
  // In the editing mode, read from and written to the edit too; writing sizes the box to its frame unless the box
  // is being loaded.
  QString Caption() const;
  void SetCaption(const QString& ACaption);
  bool EnChargement = false;

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;

 private:
  void PlacerEditionTitre();

  TKvModeEditeur FMode = TKvModeEditeur::KvMVisualisation;
  QLineEdit* FEditionTitre = nullptr;
};

}  // namespace korvo

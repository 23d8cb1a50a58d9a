// TKvSkinCadreEditeur: the frame of a help sheet: a rich-text page (HTML) whose width is the page's, in a frame that
// scrolls it with two 18-pixel skinned bars (both shown exactly when the frame is less high than the document), the
// page sized in twips at the screen's dpi, read-only or editable, web links opened by the desktop (only "http://"
// and "https://" ones), and the rich-text files of the sheets' authors, by plain name in a folder of the user's data.
// Main thread only.
#pragma once

#include <QtWidgets/QTextBrowser>
#include <filesystem>
#include <functional>
#include <string>

#include "Librairies/DialoguesKorvo/FicheAideTexte.h"
#include "Librairies/DialoguesKorvo/KvFrame.h"

namespace korvo {

class TKvbsSkinScrollBar;

inline constexpr int kEpaisseurBarresEditeur = 18;

// The folder of the sheets' rich-text files: a setting, by default the user's data folder + "FichiersRTF".
std::filesystem::path DossierFichiersRTF();
void SetDossierFichiersRTF(const std::filesystem::path& ADossier);

// Pixels and twips at a resolution (dots per inch, 96 when not positive).
int PixelsVersTwips(int APixels, int ADpi);
int TwipsVersPixels(int ATwips, int ADpi);

class TKvSkinCadreEditeur : public TKvFrame {
 public:
  explicit TKvSkinCadreEditeur(QWidget* AOwner = nullptr);

  QTextBrowser* Editeur() const { return FEditeur; }
  TKvbsSkinScrollBar* ScrollBarVert() const { return FScrollBarVert; }
  TKvbsSkinScrollBar* ScrollBarHor() const { return FScrollBarHor; }

  TKvModeEditeur Mode() const { return FMode; }
  void SetMode(TKvModeEditeur AMode);
  TKvTypeEditeur TypeEditeur() const { return FTypeEditeur; }
  void SetTypeEditeur(TKvTypeEditeur AType) { FTypeEditeur = AType; }
  // The file <DossierFichiersRTF>/<name>.rtf (its content HTML): loaded when it exists; a name that is missing or not
  // a plain file name is cleared and the content stays. Then the frame sizes itself to the page.
  const std::string& FichierRTF() const { return FFichierRTF; }
  void SetFichierRTF(const std::string& ANom);

  const TEntetePageEditeur& Header() const { return FHeader; }
  // Takes the page's size, then sizes the frame (or its dialog) to it.
  void SetHeader(const TEntetePageEditeur& AHeader);
  std::string TexteRiche() const;
  void SetTexteRiche(const std::string& AHtml);

  // The document's height in pixels at the page width.
  int HauteurDocument() const;
  // Sizes the control and the frame (bare frame) or the dialog's client area (box) to the page.
  void DimensionnerSelonPage();
  // The bars hidden and placed, the page recomputed from the frame's size, the control at the frame's size, then
  // the bars updated.
  void Disposer();
  void MAJScrollBars();
  // A link clicked in the page: opened through OuvrirLien only when LienWebAutorise.
  void SurLienClique(const QString& ACible);
  // Opens a web link; the desktop services by default.
  std::function<void(const QString& ACible)> OuvrirLien;
  // Set when a TKvTraductionEditeur owns the frame.
  bool PossedeParTraduction = false;

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void SuivreDefilement();
  int Dpi() const;

  QTextBrowser* FEditeur = nullptr;
  TKvbsSkinScrollBar* FScrollBarVert = nullptr;
  TKvbsSkinScrollBar* FScrollBarHor = nullptr;
  TKvModeEditeur FMode = TKvModeEditeur::KvMVisualisation;
  TKvTypeEditeur FTypeEditeur = TKvTypeEditeur::KvAucun;
  std::string FFichierRTF;
  TEntetePageEditeur FHeader;
  int FHauteurDocument = 1;
  bool FMajVert = false;
  bool FMajHor = false;
};

}  // namespace korvo

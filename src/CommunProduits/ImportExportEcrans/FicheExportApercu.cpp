#include "CommunProduits/ImportExportEcrans/FicheExportApercu.h"

#include <QtGui/QFontMetrics>
#include <algorithm>

#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskCustomAbstractList.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

namespace {

constexpr int kHauteurBande = 40;
constexpr int kLargeurBouton = 90;
constexpr const char* kColonneLigne = "Ligne";

// The text of the bytes in a written file's encoding, its byte-order mark dropped.
std::string Decoder(const std::string& AOctets, TypeEncodageFichier AEncodage) {
  const TEncodage& encodage = AEncodage == TEF_Utf8   ? TEncodage::UTF8()
                              : AEncodage == TEF_ANSI ? TEncodage::Ansi()
                                                      : TEncodage::Unicode();
  std::string_view octets(AOctets);
  if (AEncodage == TEF_Utf8 && octets.starts_with("\xEF\xBB\xBF")) octets.remove_prefix(3);
  if (AEncodage == TEF_Unicode && octets.starts_with("\xFF\xFE")) octets.remove_prefix(2);
  return encodage.Decoder(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
}

std::vector<std::string> DecouperLignes(const std::string& ATexte) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  while (debut < ATexte.size()) {
    size_t fin = ATexte.find('\n', debut);
    if (fin == std::string::npos) fin = ATexte.size();
    std::string ligne = ATexte.substr(debut, fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    lignes.push_back(std::move(ligne));
    debut = fin + 1;
  }
  return lignes;
}

}  // namespace

TFicheApercuExport::TFicheApercuExport(QWidget* AOwner)
    : TKvSkinFormArrondie(AOwner), FListe(new TKvSkinListe(this)), FBtnFermer(new TKvbsSkinButton(this)) {
  SetResizeable(true);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(QString::fromStdString(LireChaine(FicheExportApercu_RS_Titre)));
  FListe->setObjectName(QStringLiteral("ListeApercu"));
  FListe->SetFixedRows(0);
  FListe->SetRowCount(0);
  FListe->AjouterColonneProcedures(kColonneLigne, 100, nullptr, nullptr,
                                   [this](TVeskStringList* g, int32_t, int32_t ARow, QRect& r, TListVeskDrawState) {
                                     TCanvasListe& cv = g->GetCanvas();
                                     cv.FillRect(r);
                                     const size_t ligne = static_cast<size_t>(ARow - g->FixedRows());
                                     if (ligne < FLignes.size())
                                       DessinerTexteAvecMarges(cv, r, 2, 1, QString::fromStdString(FLignes[ligne]),
                                                               Qt::AlignLeft | Qt::AlignVCenter);
                                   },
                                   nullptr, {});
  FBtnFermer->SetCaption(QString::fromStdString(LireChaine(FicheExportApercu_RS_Fermer)));
  FBtnFermer->SetModalResult(mrOk);
  FBtnFermer->OnClick = [this](QWidget*) { close(); };
  const QMargins marges = contentsMargins();
  setMinimumSize(500 + marges.left() + marges.right(), 300 + marges.top() + marges.bottom());
  resize(640 + marges.left() + marges.right(), 400 + marges.top() + marges.bottom());
}

void TFicheApercuExport::Initialiser(TViewExportBase* AVue, TViewExportCible* ACible) {
  FVue = AVue;
  FCible = ACible;
  Construire();
}

void TFicheApercuExport::Construire() {
  FLignes.clear();
  TViewImportExportTable* table = FVue ? FVue->ViewTable() : nullptr;
  TExport* export_ = FVue ? dynamic_cast<TExport*>(FVue->Table()) : nullptr;
  if (table && export_ && FCible && table->GetNombreChampsAExporter() > 0) {
    TPatience patience({});
    TMemoryStream flux;
    {
      std::unique_ptr<TCibleExport> cible = FCible->InitCibleExport(flux, *table, true);
      std::unique_ptr<TCorrespondanceExport> correspondance = FVue->CreerCorrespondanceExport();
      if (cible && correspondance) export_->LancerExport(*cible, *correspondance, {}, patience.Fenetre());
    }
    const std::string octets(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.GetSize()));
    FLignes = DecouperLignes(Decoder(octets, FCible->Encodage()));
  }
  FListe->SetRowCount(FListe->FixedRows() + static_cast<int32_t>(FLignes.size()));
  // The widest line sets the column, never beyond the cap.
  const QFontMetrics mesures(FListe->Grille()->font());
  int64_t voulue = 100;
  for (const std::string& ligne : FLignes)
    voulue = std::max<int64_t>(voulue, mesures.horizontalAdvance(QString::fromStdString(ligne)) + 8);
  FListe->SetLargeurColParNom(kColonneLigne, static_cast<int32_t>(std::min<int64_t>(voulue, LargeurMaxApercuExport)));
  FListe->Grille()->viewport()->update();
}

void TFicheApercuExport::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  const QRect client = contentsRect();
  FListe->setGeometry(client.left(), client.top(), client.width(), client.height() - kHauteurBande);
  FBtnFermer->setGeometry(client.right() - kLargeurBouton - 10, client.bottom() + 1 - kHauteurBande + 8, kLargeurBouton,
                          25);
}

}  // namespace korvo

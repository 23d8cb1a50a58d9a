// TFicheEditerSQL: a larger editor of an SQL query's text, "Valider" or "Annuler". The text is the administrator's
// query, handed as it stands to the SQL import source (which runs it read-only). Main thread only.
#pragma once

#include <string>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class TKvSkinMemo;
class TKvbsSkinButton;

KORVO_RS(FicheEditerSQL, Titre, "Requête SQL");
KORVO_RS(FicheEditerSQL, Valider, "Valider");
KORVO_RS(FicheEditerSQL, Annuler, "Annuler");

inline constexpr int LargeurMinEditeurSQL = 650;
inline constexpr int HauteurMinTexteEditeurSQL = 300;

class TFicheEditerSQL : public TKvSkinFormArrondie {
 public:
  explicit TFicheEditerSQL(QWidget* AOwner = nullptr);
  ~TFicheEditerSQL() override;

  void SetRequete(const std::string& ARequete);
  std::string Requete() const;
  void Valider();
  void Annuler();
  int32_t ResultatModal() const { return FResultat; }
  TKvSkinMemo* Editeur() const { return FEditeur; }

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  TKvSkinMemo* FEditeur;
  TKvbsSkinButton* FBtnValider;
  TKvbsSkinButton* FBtnAnnuler;
  int32_t FResultat = 0;
};

}  // namespace korvo

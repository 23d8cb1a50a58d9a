// TKvTraductionEditeur: a help sheet: its rich text (HTML), page header, title, the kinds of box it may be shown in
// (TEditeurPossible, one per TKvTypeEditeur) and the current one, which it rebuilds on every change of TypeCourant
// (a bare sheet frame, a skinned dialog, an information, a confirmation or the assistant box), keeping its text,
// header and title across the rebuild; loaded from a help-sheet resource (ChargerRessource). LireRessourceFicheAide
// reads a sheet's text from the program's resources. Main thread only.
#pragma once

#include <QtCore/QPointer>
#include <array>
#include <string>

#include "Librairies/DialoguesKorvo/FicheAideTexte.h"
#include "Librairies/DialoguesKorvo/KvBoiteDeDialogue.h"
#include "Librairies/DialoguesKorvo/KvSkinCadreEditeur.h"
#include "Librairies/DialoguesKorvo/KvSkinFrame.h"

namespace korvo {

// The text of the help sheet of that name (resource ":/fiches/<name>.dfm", its encoding from its byte-order mark,
// else Windows-1252); False for a missing sheet or a name that is not a plain file name.
bool LireRessourceFicheAide(const std::string& ANomRessource, std::string& ATexte);

class TEditeurPossible {
 public:
  TEditeurPossible() = default;
  TEditeurPossible(bool APossible, TKvBDBoutons ABoutons) : Possible(APossible), Boutons(ABoutons) {}
  bool operator==(const TEditeurPossible&) const = default;
  bool Possible = false;
  TKvBDBoutons Boutons;
};

class TKvTraductionEditeur : public TKvSkinFrame {
 public:
  explicit TKvTraductionEditeur(QWidget* AOwner = nullptr);
  // ABoitesSeules: boxes are windows of their own (run modally), not placed inside this frame.
  TKvTraductionEditeur(QWidget* AOwner, bool ABoitesSeules, TKvbsSkinData* ASkinData);
  ~TKvTraductionEditeur() override;

  // Reads the sheet's properties from its resource; raises EFicheAideIllisible for a missing or malformed sheet.
  void ChargerRessource(const std::string& ANomRessource);
  // The same properties from their text form.
  void ChargerTexte(const std::string& ATexte);

  TKvTypeEditeur TypeCourant() const { return FTypeCourant; }
  // An impossible type other than KvAucun becomes the first possible one (KvAucun when none); nothing more when the
  // result is not possible or is the current type; otherwise the content is saved and the box or frame rebuilt.
  void SetTypeCourant(TKvTypeEditeur AType);
  const TEditeurPossible& Possibilite(TKvTypeEditeur AType) const { return FPossibles[Indice(AType)]; }
  // Stores the entry, checks TypeCourant again, and gives changed buttons to the current box when it is of that
  // kind (a plain box or a confirmation).
  void SetPossibilite(TKvTypeEditeur AType, const TEditeurPossible& AValeur);
  const TEditeurPossible& Aucun() const { return Possibilite(TKvTypeEditeur::KvAucun); }
  const TEditeurPossible& Boite() const { return Possibilite(TKvTypeEditeur::KvBoite); }
  const TEditeurPossible& Information() const { return Possibilite(TKvTypeEditeur::KvInformation); }
  const TEditeurPossible& Confirmation() const { return Possibilite(TKvTypeEditeur::KvConfirmation); }
  const TEditeurPossible& Aide() const { return Possibilite(TKvTypeEditeur::KvAide); }

  const std::string& Titre() const { return FTitre; }
  void SetTitre(const std::string& ATitre);
  const TEntetePageEditeur& Header() const { return FHeader; }
  void SetHeader(const TEntetePageEditeur& AHeader);
  // The rich text, from the content frame when there is one.
  std::string TexteRiche() const;
  void SetTexteRiche(const std::string& AHtml);
  int LargeurEditeur() const;
  void SetLargeurEditeur(int ALargeur);
  int HauteurEditeur() const;
  void SetHauteurEditeur(int AHauteur);
  TKvModeEditeur Mode() const { return FMode; }
  void SetMode(TKvModeEditeur AMode) { FMode = AMode; }

  // The current box (nil for the bare frame or none), and the current content frame.
  TKvCustomBoiteDeDialogue* BoiteCourante() const { return FBoite; }
  TKvSkinCadreEditeur* CadreCourant() const;

 private:
  static size_t Indice(TKvTypeEditeur AType) { return static_cast<size_t>(AType); }
  TKvTypeEditeur TypeAdmis(TKvTypeEditeur AType) const;
  void SauverContenu();
  void Reconstruire();
  // The box or bare frame: its alignment removed while its client size changes, this frame taking its outer size.
  QWidget* Contenu() const;
  void Placer(const std::function<void()>& AChangement);

  std::array<TEditeurPossible, kNombreTypesEditeur> FPossibles;
  TKvTypeEditeur FTypeCourant = TKvTypeEditeur::KvAide;
  TKvTypeEditeur FTypeConstruit = TKvTypeEditeur::KvAucun;
  bool FConstruit = false;
  std::string FTitre;
  TEntetePageEditeur FHeader;
  std::string FTexteRiche;
  TKvModeEditeur FMode = TKvModeEditeur::KvMVisualisation;
  QPointer<TKvCustomBoiteDeDialogue> FBoite;
  QPointer<TKvSkinCadreEditeur> FCadreNu;
  bool FBoitesSeules = false;
  bool FEnChargement = false;
  bool FEnSauvegarde = false;
};

}  // namespace korvo

// TFicheGUID: the modal dialog "GUID" that shows, read-only and ready to copy, the persistent identifier of a data
// server or of a publication (or a text given by the caller), preceded by "-Serveur " when the common debug option
// is on, as a command line wants it. TexteGUID holds the choice without Qt. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QLineEdit;

namespace korvo {

class TKvbsSkinButton;

KORVO_RS(EcrDebugGUID, Titre, "GUID");
KORVO_RS(EcrDebugGUID, Fermer, "Fermer");

inline constexpr const char* PrefixeGUIDServeur = "-Serveur ";

// The prefix when ADebug, then the text when not empty, else the publication's GUID, else the data server's (the
// registered user base's; empty for an unknown one).
std::string TexteGUID(bool ADebug, const std::string& ATexte, uint32_t AServeurSecondaire, uint32_t AServeurDonnees);

class TFicheGUID : public TKvSkinFormArrondie {
 public:
  explicit TFicheGUID(QWidget* AOwner = nullptr);

  QLineEdit* EditGUID() const { return FEditGUID; }
  TKvbsSkinButton* BoutonFermer() const { return FFermer; }
  void SetServeurDonnees(uint32_t ANumero) { FServeurDonnees = ANumero; }
  void SetServeurSecondaire(uint32_t ANumero) { FServeurSecondaire = ANumero; }
  void SetTexte(const std::string& ATexte) { FTexte = ATexte; }
  int32_t Executer();
  void Fermer();

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;

 private:
  QLineEdit* FEditGUID = nullptr;
  TKvbsSkinButton* FFermer = nullptr;
  uint32_t FServeurDonnees = 0;
  uint32_t FServeurSecondaire = 0;
  std::string FTexte;
  int32_t FResultat = 0;
};

// The dialog made through the skin manager, shown and freed. Without a display nothing, with a journal line.
void AfficherGUID(QWidget* AOwner, uint32_t AServeurDonnees, uint32_t AServeurSecondaire, const std::string& ATexte);

}  // namespace korvo

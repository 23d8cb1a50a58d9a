#include "planning/importexportqt/EcrConfi.h"

#include <QtWidgets/QApplication>
#include <memory>

#include "Librairies/DialoguesKorvo/ImplGestionMessageSimpleSkin.h"
#include "Librairies/DialoguesKorvo/KvCheckBox.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

void TConfirmation::SurClicCaseACocher(QWidget* ASender) {
  const int tag = TagChoix(ASender);
  if (tag < 1 || tag > NbMaxChoixPanneau) return;
  if (auto* caseACocher = dynamic_cast<TKvCustomCBRB*>(ASender)) Reponses[tag - 1] = caseACocher->Checked();
}

void TConfirmation::SurClicBoutonRadio(QWidget* ASender) {
  const int tag = TagChoix(ASender);
  if (tag < 1 || tag > NbMaxChoixPanneau) return;
  Reponses.fill(false);
  Reponses[tag - 1] = true;
}

int32_t TChoixParPanneauQt::DemanderChoixParPanneau(const std::string& AMessage, const std::string& ATexte1,
                                                    const std::string& ATexte2, bool AStyleInformation,
                                                    const std::string& ATitre, bool& AReponse2, bool& AReponse1,
                                                    bool ABoutonsRadio, bool AAvecReponses, bool AAvecPanneau) {
  const uint8_t genre = AStyleInformation ? GenreMessageInformation : GenreMessageConfirmation;
  const TypeBoutonsMessage boutons =
      AStyleInformation ? TypeBoutonsMessage{0} : TypeBoutonsMessage(BoutonOui | BoutonNon);
  if (!AAvecPanneau) return AfficherMessageSimple(true, AMessage, ATitre, genre, boutons);

  std::unique_ptr<TConfirmation> panneau(TKvFrame::Creer<TConfirmation>(nullptr));
  TConfirmation* confirmation = panneau.get();
  TableauCheckBox items;
  items[0].Texte = QString::fromStdString(ATexte1);
  items[1].Texte = QString::fromStdString(ATexte2);
  for (int i = 0; i < 2; ++i) {
    if (ABoutonsRadio)
      items[i].Event = [confirmation](QWidget* ASender) { confirmation->SurClicBoutonRadio(ASender); };
    else
      items[i].Event = [confirmation](QWidget* ASender) { confirmation->SurClicCaseACocher(ASender); };
  }
  if (AAvecReponses) {
    items[0].Checked = AReponse1;
    items[1].Checked = AReponse2;
    confirmation->Reponses[0] = AReponse1;
    confirmation->Reponses[1] = AReponse2;
  }
  QWidget* conteneur = confirmation->CreerPanelVeskMessageAvecCheckBox(
      QString::fromStdString(ATitre), QString::fromStdString(AMessage), items, 2, ABoutonsRadio, false, 418, 118, 418);
  TControleCadreMessage hote(conteneur);
  const int32_t bouton = AfficherMessageSimple(true, "", ATitre, genre, boutons, &hote, false, true);
  if (AAvecReponses && (bouton == mrYes || (AStyleInformation && bouton == mrOk))) {
    AReponse1 = confirmation->Reponses[0];
    AReponse2 = confirmation->Reponses[1];
  }
  return bouton;
}

void EnregistrerChoixParPanneauQt() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  TRef<TChoixParPanneauQt> choix = CreerRef<TChoixParPanneauQt>();
  TSingletonDictionnaireExtensions::AjouterExtension(IChoixParPanneau::IID,
                                                     static_cast<IChoixParPanneau*>(choix.get()));
}

void RetirerChoixParPanneauQt() { TSingletonDictionnaireExtensions::SupprimerExtension(IChoixParPanneau::IID); }

}  // namespace korvo

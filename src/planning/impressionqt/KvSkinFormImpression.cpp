#include "planning/impressionqt/KvSkinFormImpression.h"

#include <QtCore/QEventLoop>
#include <map>
#include <memory>

#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "http/soap/FormatageResultat.h"

namespace korvo {

namespace {

std::map<std::string, TClasseFormImpression>& ClassesFormImpression() {
  static std::map<std::string, TClasseFormImpression> classes;
  return classes;
}

// Shown window-modal over the application until it is closed.
void MontrerModal(QWidget& AFenetre) {
  AFenetre.setAttribute(Qt::WA_DeleteOnClose, false);
  AFenetre.setWindowModality(Qt::ApplicationModal);
  QEventLoop boucle;
  QObject::connect(&AFenetre, &QObject::destroyed, &boucle, &QEventLoop::quit);
  struct TFiltre : QObject {
    QEventLoop& Boucle;
    explicit TFiltre(QEventLoop& ABoucle) : Boucle(ABoucle) {}
    bool eventFilter(QObject*, QEvent* AEvenement) override {
      if (AEvenement->type() == QEvent::Hide || AEvenement->type() == QEvent::Close) Boucle.quit();
      return false;
    }
  } filtre(boucle);
  AFenetre.installEventFilter(&filtre);
  AFenetre.show();
  if (AFenetre.isVisible()) boucle.exec();
  AFenetre.removeEventFilter(&filtre);
}

}  // namespace

TKvSkinFormImpression::TKvSkinFormImpression(QWidget* AOwner) : TKvSkinFormArrondie(AOwner) {}

void TKvSkinFormImpression::InitialiserFormImpression(std::vector<std::string> AIDs, TProprietes* AProprietes,
                                                      std::string ACle, int32_t AParametre) {
  FIDs = std::move(AIDs);
  FProprietes = AProprietes;
  FClePropriete = std::move(ACle);
  FParametre = AParametre;
}

void DeclarerClasseFormImpression(const std::string& ANom, TClasseFormImpression AClasse) {
  ClassesFormImpression()[ANom] = std::move(AClasse);
}

void InstallerAfficheurFormImpression(TDefinitionImpression& ADefinition) {
  ADefinition.SetAfficheurForm([](const TDefFormImpression& ADef, const std::vector<std::string>& AIDs,
                                  TProprietes* AProprietes, const std::string& ACle, int32_t AParametre) -> int32_t {
    const auto classe = ClassesFormImpression().find(ADef.InstanceClass);
    if (classe == ClassesFormImpression().end() || !classe->second) return 0;
    QWidget* fenetre = nullptr;
    if (TRef<IGestionSkin> gestion = GetGestionSkin()) {
      const TClasseFormImpression fabrique = classe->second;
      gestion->CreerForm([&fabrique](QWidget* AOwner) -> QWidget* { return fabrique(AOwner); }, fenetre);
    } else {
      fenetre = classe->second(nullptr);
    }
    std::unique_ptr<QWidget> propre(fenetre);
    auto* form = dynamic_cast<TKvSkinFormImpression*>(fenetre);
    if (form == nullptr) return 0;
    form->InitialiserFormImpression(AIDs, AProprietes, ACle, AParametre);
    MontrerModal(*form);
    return 1;
  });
}

int32_t AfficherResultat(IResultat* AResultat, const std::string& ATitre, bool AIgnorerAnnulation) {
  if (AResultat == nullptr) return 1;
  if (AIgnorerAnnulation && AResultat->EstAnnulation()) return 1;
  return AfficherMessageSimple(true, FormaterResultat(AResultat), ATitre,
                               AResultat->EstErreur() ? GenreMessageInformation : GenreMessageInformation2,
                               BoutonFermer);
}

}  // namespace korvo

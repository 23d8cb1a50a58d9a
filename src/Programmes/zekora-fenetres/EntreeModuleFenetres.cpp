// The entry of the windows module: the Qt application on the program's main loop, the windows factory registered;
// at the end of the process the factory leaves the registry before the application is freed.
#include <QtWidgets/QApplication>
#include <memory>

#include "Librairies/DialoguesKorvo/ApplicationQt.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "ServeurGraphique/Ecrans/FabriqueFenetresServeur.h"

namespace {

std::unique_ptr<QApplication>& Application() {
  static std::unique_ptr<QApplication> application;
  return application;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int KorvoChargerModuleFenetres(int* argc, char** argv) {
  try {
    if (!Application()) {
      Application() = korvo::CreerApplicationQt(*argc, argv);
      korvo::TClasseFinalisable::InscrireFinalisation([] {
        korvo::TSingletonDictionnaireExtensions::SupprimerExtension(korvo::IFabriqueFenetresServeur::IID);
        Application().reset();
      });
    }
    korvo::EnregistrerFabriqueFenetresServeur();
    return 0;
  } catch (const std::exception&) {
    return 1;
  }
}

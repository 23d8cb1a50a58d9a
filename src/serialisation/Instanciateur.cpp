#include "serialisation/Instanciateur.h"

namespace korvo {

TRef<IInterface> TCustomInstanciateur::InstancierInterface() {
  TObjet* objet = Instancier();
  if (!objet) return {};
  if (auto* interface = dynamic_cast<IInterface*>(objet)) return TRef<IInterface>(interface);
  delete objet;
  return {};
}

}  // namespace korvo

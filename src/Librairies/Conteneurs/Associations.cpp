#include "Librairies/Conteneurs/Associations.h"

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

void LibererObjetAssocie(TObjet*& AObjet) {
  TObjet* objet = std::exchange(AObjet, nullptr);
  if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet))
    interfacable->Liberer();
  else
    delete objet;
}

template class TAssociation<uint32_t, uint32_t>;
template class TAssociation<std::string, uint32_t>;
template class TAssociation<TClasse, TClasse>;
template class TAssociation<TObjet*, TClasse>;
template class TAssociation<std::string, TObjet*>;
template class TAssociation<uint32_t, TObjet*>;

}  // namespace korvo

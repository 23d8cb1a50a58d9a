#include "serialisation/ObjetSerialisable.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"

namespace korvo {

TRef<IMetaInfoClasse> detail::MetaInfoDeLObjet(TRef<IMetaInfoClasse> declaree, TClasse classe) {
  if (declaree && declaree->GetClasse() == classe) return declaree;
  return TSingletonMetaInfo::GetMetaInfoClasse(classe);
}

void InitialiserObjetSerialisable() {
  UneSeuleFois([] {
    InitialiserFormatSerialisation();
    RegistrerInterface<IInstanciateurObjetSerialisable>();
    DeclarerMetaInfoClasse<TObjetSerialisable>();
  });
}

}  // namespace korvo

#include "serialisation/ObjetSerialisable.h"

namespace korvo {

TRef<IMetaInfoClasse> detail::MetaInfoDeLObjet(TRef<IMetaInfoClasse> declaree, TClasse classe) {
  if (declaree && declaree->GetClasse() == classe) return declaree;
  return TSingletonMetaInfo::GetMetaInfoClasse(classe);
}

void InitialiserObjetSerialisable() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  InitialiserFormatSerialisation();
  RegistrerInterface<IInstanciateurObjetSerialisable>();
  DeclarerMetaInfoClasse<TObjetSerialisable>();
}

}  // namespace korvo

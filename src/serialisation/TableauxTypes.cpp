#include "serialisation/TableauxTypes.h"

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

namespace {

void Section(IFormatter* formateur, std::string_view nom, const auto& ecrire) {
  formateur->EntrerSectionEcriture(nom);
  ecrire();
  formateur->SortirSectionEcriture();
}

}  // namespace

TCustomArray::TCustomArray(int32_t capacite, int32_t increment)
    : TObjetSerialisable(false), FIncrementTaille(increment) {
  SetTaille(capacite);
}

void TCustomArray::SetTaille(int32_t taille) {
  if (taille > GetTaille() && taille > 0) FTaille = taille;
  if (FTaille < 0) FTaille = 0;
}

void TCustomArray::ReserverUnDePlus() {
  if (GetNombre() < FTaille) return;
  FTaille += FIncrementTaille > 0 ? FIncrementTaille : 1;
}

void TCustomArray::Vider() {
  for (int32_t i = 0; i < GetNombre(); ++i) LibererElement(i);
  SetNombre(0);
}

void TCustomArray::Copier(const TCustomArray& source) {
  if (&source == this) return;
  Vider();
  FIncrementTaille = source.FIncrementTaille;
  FLibererElements = source.FLibererElements;
  FTrie = source.FTrie;
  FModeComparaison = source.FModeComparaison;
  FParamComparaison = source.FParamComparaison;
  FToujoursTrie = source.FToujoursTrie;
  FDoublonsAutorises = source.FDoublonsAutorises;
}

void TCustomArray::SetModeComparaison(int32_t mode) {
  if (mode == FModeComparaison) return;
  if (FToujoursTrie)
    Trier(mode, FParamComparaison.get());
  else {
    FModeComparaison = mode;
    FTrie = false;
  }
}

void TCustomArray::SetParamComparaison(IInterface* parametre) {
  if (parametre == FParamComparaison.get()) return;
  if (FToujoursTrie)
    Trier(FModeComparaison, parametre);
  else {
    FParamComparaison = parametre;
    FTrie = false;
  }
}

void TCustomArray::Trier(int32_t mode, IInterface* parametre) {
  if (EstTriePar(mode, parametre)) return;
  FModeComparaison = mode;
  FParamComparaison = parametre;
  TriRapide(0, GetNombre() - 1);
  FTrie = true;
}

void TCustomArray::TriRapide(int32_t bas, int32_t haut) {
  while (bas < haut) {
    Echanger(bas, bas + (haut - bas) / 2);
    int32_t dernier = bas;
    for (int32_t i = bas + 1; i <= haut; ++i) {
      const int32_t c = ComparerElements(i, bas, FParamComparaison.get(), FModeComparaison);
      if (c < -1 || c > 1) return;  // not a comparison: this range stays as it is
      if (c == 0) FDoublonsAutorises = true;
      if (c < 0) Echanger(++dernier, i);
    }
    Echanger(bas, dernier);
    // The smaller side recursively, the larger one in the loop: the depth stays logarithmic.
    if (dernier - bas < haut - dernier) {
      TriRapide(bas, dernier - 1);
      bas = dernier + 1;
    } else {
      TriRapide(dernier + 1, haut);
      haut = dernier - 1;
    }
  }
}

bool TCustomArray::ContientDoublons(int32_t mode, IInterface* parametre) const {
  if (EstTriePar(mode, parametre) && !FDoublonsAutorises) return false;
  const int32_t n = GetNombre();
  if (n < 2) return false;
  if (EstTriePar(mode, parametre)) {
    for (int32_t i = 0; i + 1 < n; ++i)
      if (ComparerElements(i, i + 1, parametre, mode) == 0) return true;
    return false;
  }
  for (int32_t i = 0; i < n; ++i)
    for (int32_t j = i + 1; j < n; ++j)
      if (ComparerElements(i, j, parametre, mode) == 0) return true;
  return false;
}

void TCustomArray::SetToujoursTrie(bool toujours) {
  if (toujours) {
    Trier(FModeComparaison, FParamComparaison.get());
    FToujoursTrie = true;
  } else {
    FToujoursTrie = false;
    FDoublonsAutorises = true;
  }
}

void TCustomArray::SetDoublonsAutorises(bool autorises) {
  if (autorises) {
    FDoublonsAutorises = true;
    return;
  }
  SetToujoursTrie(true);
  FDoublonsAutorises = true;  // so that the test below compares
  FDoublonsAutorises = ContientDoublons(FModeComparaison, FParamComparaison.get());
}

void TCustomArray::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Serialiser(formateur, format);
  formateur->EcrireInteger(GetTaille());
  formateur->EcrireInteger(FIncrementTaille);
  formateur->EcrireBoolean(FLibererElements);
  formateur->EcrireBoolean(FTrie);
  formateur->EcrireInteger(FModeComparaison);
  formateur->EcrireInterface(FParamComparaison.get(), format);
  formateur->EcrireBoolean(FToujoursTrie);
  formateur->EcrireBoolean(FDoublonsAutorises);
  formateur->EcrireInteger(GetNombre());
  for (int32_t i = 0; i < GetNombre(); ++i) SerialiserElement(i, formateur, format);
}

void TCustomArray::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Deserialiser(formateur, format);
  Vider();
  int32_t taille = 0, nombre = 0;
  formateur->LireInteger(taille);
  formateur->LireInteger(FIncrementTaille);
  formateur->LireBoolean(FLibererElements);
  formateur->LireBoolean(FTrie);
  formateur->LireInteger(FModeComparaison);
  FParamComparaison = formateur->LireInterface(format, TObjet::ClasseStatique());
  formateur->LireBoolean(FToujoursTrie);
  formateur->LireBoolean(FDoublonsAutorises);
  formateur->LireInteger(nombre);
  // The capacity is a number only (no storage is reserved for it); the count must fit in the bytes left.
  TStream* flux = formateur->GetFlux();
  if (nombre < 0 || nombre > NombreMaximalElements() || (flux && nombre > flux->Restant() / TailleMinimaleElement()))
    throw EReadError(TableauxTypes_RS_ErreurLectureFlux);
  FTaille = 0;
  SetTaille(taille);
  SetNombre(nombre);
  for (int32_t i = 0; i < nombre; ++i) DeserialiserElement(i, formateur, format);
}

void TCustomArray::SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  Section(formateur, "Classe", [&] { formateur->EcrireString(NomClasse()); });
  Section(formateur, "NombreElements", [&] { formateur->EcrireInteger(GetNombre()); });
  Section(formateur, "Taille", [&] { formateur->EcrireInteger(GetTaille()); });
  Section(formateur, "IncrementTaille", [&] { formateur->EcrireInteger(FIncrementTaille); });
  Section(formateur, "LibererElements", [&] { formateur->EcrireBoolean(FLibererElements); });
  Section(formateur, "Trie", [&] { formateur->EcrireBoolean(FTrie); });
  Section(formateur, "ModeComparaison", [&] { formateur->EcrireInteger(FModeComparaison); });
  Section(formateur, "ToujoursTrie", [&] { formateur->EcrireBoolean(FToujoursTrie); });
  Section(formateur, "DoublonsAutorises", [&] { formateur->EcrireBoolean(FDoublonsAutorises); });
  Section(formateur, "ParamComparaison", [&] { formateur->EcrireInterface(FParamComparaison.get(), format); });
  Section(formateur, "Elements", [&] {
    for (int32_t i = 0; i < GetNombre(); ++i)
      Section(formateur, "Element " + std::to_string(i), [&] { SerialiserElement(i, formateur, format); });
  });
}

TAvecMetaInfoTypeElements::~TAvecMetaInfoTypeElements() {
  if (!FMetaElements) return;
  if (auto lien = Supports<IAvecClasseArray>(FMetaElements); lien && lien->GetMetaInfoClasseArray() == FMetaArray)
    lien->SetMetaInfoClasseArray(nullptr);
}

namespace detail {

void AttacherInstanciateurArray(IMetaInfoClasse* meta, TClasse classe, TObjet* (*fabrique)()) {
  AttacherInstanciateur<IInstanciateurArray>(meta, Creer<TInstanciateurArray>(classe, fabrique).release());
}

void AttacherLiensArray(IMetaInfoClasse* metaArray, TRef<IMetaInfo> metaElements) {
  if (!Supports<IAvecMetaInfoTypeElements>(metaArray))
    AttacherInstanciateur<IAvecMetaInfoTypeElements>(
        metaArray, Creer<TAvecMetaInfoTypeElements>(metaArray, metaElements).release());
  if (!metaElements) return;
  if (auto lien = Supports<IAvecClasseArray>(metaElements))
    lien->SetMetaInfoClasseArray(metaArray);
  else
    AttacherInstanciateur<IAvecClasseArray>(metaElements.get(), Creer<TAvecClasseArray>(metaArray).release());
}

}  // namespace detail

TCustomArray* TArrayOfString::Cloner() const {
  auto copie = Creer<TArrayOfString>(0, 100);
  copie->Copier(*this);
  return copie.release();
}

void InitialiserTableauxTypes() {
  TSingletonMetaInfo::GetMetaInfo(IAvecMetaInfoTypeElements::IID, IAvecMetaInfoTypeElements::NomInterface);
  TSingletonMetaInfo::GetMetaInfo(IAvecClasseArray::IID, IAvecClasseArray::NomInterface);
  TSingletonMetaInfo::GetMetaInfo(IInstanciateurArray::IID, IInstanciateurArray::NomInterface);
  DeclarerMetaInfoClasse<TArrayOfString>();
}

}  // namespace korvo

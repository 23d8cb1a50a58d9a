#include "serialisation/SerialisateursParametres.h"

#include <cstring>
#include <functional>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "platform/OctetsRecycles.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FormatSerialisation.h"

namespace korvo {

namespace {

void Section(IFormatter* formateur, std::string_view nom, const std::function<void()>& ecrire) {
  formateur->EntrerSectionEcriture(nom);
  ecrire();
  formateur->SortirSectionEcriture();
}

void LibererObjet(TObjet* objet) {
  if (!objet) return;
  if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet))
    interfacable->Liberer();
  else
    delete objet;
}

char* Decaler(void* p, int64_t decalage) { return static_cast<char*>(p) + decalage; }
const char* Decaler(const void* p, int64_t decalage) { return static_cast<const char*>(p) + decalage; }

}  // namespace

TConteneurParametreRaw::TConteneurParametreRaw(std::string nom, int32_t taille)
    : TConteneurParametre(std::move(nom)),
      FStockage(std::make_unique<std::max_align_t[]>(
          (static_cast<size_t>(taille > 0 ? taille : 1) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t))) {
  FAdresseValeur = FStockage.get();
}

// ---- base ----

TConteneurParametre* TSerialisateurParametre::CreerConteneur(std::string_view nom) {
  auto* conteneur = new TConteneurParametreRaw(std::string(nom), TailleMemoire());
  InitialiserMemoire(conteneur->FAdresseValeur);
  return conteneur;
}

void TSerialisateurParametre::DetruireConteneur(TConteneurParametre* conteneur, bool libererValeur) {
  if (!conteneur) return;
  ReinitialiserMemoire(conteneur->FAdresseValeur, libererValeur);
  FinaliserMemoire(conteneur->FAdresseValeur);
  delete conteneur;
}

void TSerialisateurParametre::NonSupporte() const {
  throw EInvalidOperation(Format(SerialisateursParametres_RS_TypeInconnu, {NomClasse()}));
}

void TSerialisateurParametre::EcrireSectionTrace(IFormatter* formateur, std::string_view nom, std::string_view valeur) {
  Section(formateur, nom, [&] { formateur->EcrireString(valeur); });
}

void TSerialisateurParametre::SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation) {
  EcrireSectionTrace(formateur, "Classe", NomClasse());
}

// ---- raw ----

void TSerialisateurParametreRaw::CopierMemoire(const void* source, void* destination, bool) {
  if (source != destination) std::memmove(destination, source, static_cast<size_t>(Taille));
}
void TSerialisateurParametreRaw::ReinitialiserMemoire(void* valeur, bool) {
  std::memset(valeur, 0, static_cast<size_t>(Taille));
}
void TSerialisateurParametreRaw::InitialiserMemoire(void* valeur) {
  std::memset(valeur, 0, static_cast<size_t>(Taille));
}
void TSerialisateurParametreRaw::ConteneurVersFormateur(TConteneurParametre* c, IFormatter* formateur, bool) {
  formateur->EcrireBuffer(c->FAdresseValeur, Taille);
}
void TSerialisateurParametreRaw::FormateurVersConteneur(TConteneurParametre* c, IFormatter* formateur, bool) {
  formateur->LireBuffer(c->FAdresseValeur, Taille);
}
void TSerialisateurParametreRaw::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametre::Serialiser(formateur, format);
  formateur->EcrireInteger(Taille);
}
void TSerialisateurParametreRaw::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametre::Deserialiser(formateur, format);
  formateur->LireInteger(Taille);
  // A raw value is held in memory: a size that the bytes left cannot hold is refused.
  if (Taille < 0 || (formateur->GetFlux() && Taille > formateur->GetFlux()->GetSize()))
    throw EReadError(SerialisateursParametres_RS_ErreurLectureFlux);
}
void TSerialisateurParametreRaw::SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametre::SerialiserPourTrace(formateur, format);
  Section(formateur, "Taille", [&] { formateur->EcrireInteger(Taille); });
}

// ---- strings ----

void TSerialisateurParametreString::CopierMemoire(const void* source, void* destination, bool) {
  *static_cast<std::string*>(destination) = *static_cast<const std::string*>(source);
}
void TSerialisateurParametreString::ReinitialiserMemoire(void* valeur, bool) {
  static_cast<std::string*>(valeur)->clear();
}
void TSerialisateurParametreString::InitialiserMemoire(void* valeur) { ::new (valeur) std::string(); }
void TSerialisateurParametreString::FinaliserMemoire(void* valeur) {
  using S = std::string;
  static_cast<S*>(valeur)->~S();
}
void TSerialisateurParametreString::ConteneurVersFormateur(TConteneurParametre* c, IFormatter* formateur, bool) {
  formateur->EcrireString(*static_cast<const std::string*>(c->FAdresseValeur));
}
void TSerialisateurParametreString::FormateurVersConteneur(TConteneurParametre* c, IFormatter* formateur, bool) {
  auto& valeur = *static_cast<std::string*>(c->FAdresseValeur);
  valeur.clear();
  formateur->LireString(valeur);
}

void TSerialisateurParametreWideString::CopierMemoire(const void* source, void* destination, bool) {
  *static_cast<std::u16string*>(destination) = *static_cast<const std::u16string*>(source);
}
void TSerialisateurParametreWideString::ReinitialiserMemoire(void* valeur, bool) {
  static_cast<std::u16string*>(valeur)->clear();
}
void TSerialisateurParametreWideString::InitialiserMemoire(void* valeur) { ::new (valeur) std::u16string(); }
void TSerialisateurParametreWideString::FinaliserMemoire(void* valeur) {
  using S = std::u16string;
  static_cast<S*>(valeur)->~S();
}
void TSerialisateurParametreWideString::ConteneurVersFormateur(TConteneurParametre* c, IFormatter* formateur, bool) {
  formateur->EcrireString(VersUtf8(*static_cast<const std::u16string*>(c->FAdresseValeur)));
}
void TSerialisateurParametreWideString::FormateurVersConteneur(TConteneurParametre* c, IFormatter* formateur, bool) {
  std::string texte;
  formateur->LireString(texte);
  *static_cast<std::u16string*>(c->FAdresseValeur) = VersUtf16(texte);
}

// ---- cardinal ----

void TSerialisateurParametreCardinal::CopierMemoire(const void* source, void* destination, bool) {
  std::memmove(destination, source, 4);
}
void TSerialisateurParametreCardinal::ReinitialiserMemoire(void* valeur, bool) { std::memset(valeur, 0, 4); }
void TSerialisateurParametreCardinal::InitialiserMemoire(void* valeur) { std::memset(valeur, 0, 4); }
void TSerialisateurParametreCardinal::ConteneurVersFormateur(TConteneurParametre* c, IFormatter* formateur, bool) {
  formateur->EcrireCardinal(*static_cast<const uint32_t*>(c->FAdresseValeur));
}
void TSerialisateurParametreCardinal::FormateurVersConteneur(TConteneurParametre* c, IFormatter* formateur, bool) {
  formateur->LireCardinal(*static_cast<uint32_t*>(c->FAdresseValeur));
}

// ---- interfaces ----

IInterface* TSerialisateurParametreInterface::Lire(const void* valeur) const {
  return FType ? FType->VersInconnu(valeur) : static_cast<const TRef<IInterface>*>(valeur)->get();
}
bool TSerialisateurParametreInterface::Ecrire(void* valeur, IInterface* objet) const {
  if (FType) return FType->DepuisInconnu(valeur, objet);
  *static_cast<TRef<IInterface>*>(valeur) = objet;
  return true;
}
void TSerialisateurParametreInterface::InitialiserMemoire(void* valeur) {
  if (FType)
    FType->Construire(valeur);
  else
    ::new (valeur) TRef<IInterface>();
}
void TSerialisateurParametreInterface::FinaliserMemoire(void* valeur) {
  if (FType)
    FType->Detruire(valeur);
  else
    static_cast<TRef<IInterface>*>(valeur)->~TRef<IInterface>();
}
void TSerialisateurParametreInterface::CopierMemoire(const void* source, void* destination, bool) {
  if (source == destination) return;
  if (FType)
    FType->Copier(source, destination);
  else
    *static_cast<TRef<IInterface>*>(destination) = *static_cast<const TRef<IInterface>*>(source);
}
void TSerialisateurParametreInterface::ReinitialiserMemoire(void* valeur, bool) { Ecrire(valeur, nullptr); }

void TSerialisateurParametreInterface::ConteneurVersFormateur(TConteneurParametre* c, IFormatter* formateur,
                                                              bool surPlace) {
  IInterface* objet = Lire(c->FAdresseValeur);
  if (surPlace && objet)
    SerialiserObjetSelonFormat(TFSTout::Format(), dynamic_cast<TObjet*>(objet), formateur);
  else
    formateur->EcrireInterface(objet, TFSTout::Format());
}

void TSerialisateurParametreInterface::FormateurVersConteneur(TConteneurParametre* c, IFormatter* formateur,
                                                              bool surPlace) {
  IInterface* present = Lire(c->FAdresseValeur);
  if (surPlace && present) {
    DeserialiserObjetSurPlace(TFSTout::Format(), dynamic_cast<TObjet*>(present), formateur);
    return;
  }
  TRef<IInterface> lu = formateur->LireInterface(TFSTout::Format(), TObjet::ClasseStatique());
  if (!lu) {
    Ecrire(c->FAdresseValeur, nullptr);
    return;
  }
  void* interface = nullptr;
  if (lu->QueryInterface(Guid, &interface) != S_OK) return;  // lacks the expected interface: dropped
  lu->_Release();
  Ecrire(c->FAdresseValeur, lu.get());
}

void TSerialisateurParametreInterface::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametre::Serialiser(formateur, format);
  formateur->EcrireGuid(Guid);
}
void TSerialisateurParametreInterface::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametre::Deserialiser(formateur, format);
  formateur->LireGuid(Guid);
  FType = nullptr;
}
void TSerialisateurParametreInterface::SerialiserPourTrace(IFormatter* formateur,
                                                           TypeClasseFormatSerialisation format) {
  TSerialisateurParametre::SerialiserPourTrace(formateur, format);
  EcrireSectionTrace(formateur, "Guid", Guid.EnChaine());
}

// ---- objects ----

TObjet* TSerialisateurParametreObject::Lire(const void* valeur) const {
  return FType ? FType->VersObjet(valeur) : *static_cast<TObjet* const*>(valeur);
}
bool TSerialisateurParametreObject::Ecrire(void* valeur, TObjet* objet) const {
  if (FType) return FType->DepuisObjet(valeur, objet);
  *static_cast<TObjet**>(valeur) = objet;
  return true;
}
void TSerialisateurParametreObject::InitialiserMemoire(void* valeur) { std::memset(valeur, 0, sizeof(TObjet*)); }
void TSerialisateurParametreObject::CopierMemoire(const void* source, void* destination, bool libererDestination) {
  TObjet* src = Lire(source);
  TObjet* dst = Lire(destination);
  if (src == dst) return;
  if (libererDestination) LibererObjet(dst);
  Ecrire(destination, src);
}
void TSerialisateurParametreObject::ReinitialiserMemoire(void* valeur, bool libererValeur) {
  if (libererValeur) LibererObjet(Lire(valeur));
  Ecrire(valeur, nullptr);
}
void TSerialisateurParametreObject::ConteneurVersFormateur(TConteneurParametre* c, IFormatter* formateur,
                                                           bool surPlace) {
  TObjet* objet = Lire(c->FAdresseValeur);
  if (surPlace && objet)
    SerialiserObjetSelonFormat(TFSTout::Format(), objet, formateur);
  else
    formateur->EcrireObjet(objet, TFSTout::Format());
}
void TSerialisateurParametreObject::FormateurVersConteneur(TConteneurParametre* c, IFormatter* formateur,
                                                           bool surPlace) {
  TObjet* present = Lire(c->FAdresseValeur);
  if (surPlace && present) {
    DeserialiserObjetSurPlace(TFSTout::Format(), present, formateur);
    return;
  }
  TObjet* lu = formateur->LireObjet(TFSTout::Format(),
                                    FType && FType->ClasseObjet ? FType->ClasseObjet : TObjet::ClasseStatique());
  if (!Ecrire(c->FAdresseValeur, lu)) LibererObjet(lu);
}

// ---- records ----

TSerialisateurParametreRecord::TSerialisateurParametreRecord(const TInfoType* type)
    : Taille(type->Taille), FType(type) {
  for (const TInfoChampType& champ : type->Champs) {
    const TInfoType* typeChamp = champ.Type();
    Champs.AjouterInfoParametre(std::make_unique<TInfoParametreServiceInvocable>(
        std::string(champ.Nom), champ.Offset, TypeModesParametre{}, CreerSerialisateurParametre(typeChamp)));
  }
}

TConteneurParametre* TSerialisateurParametreRecord::CreerConteneur(std::string_view nom) {
  auto* conteneur = new TConteneurParametreRecord(std::string(nom), Taille);
  InitialiserMemoire(conteneur->FAdresseValeur);
  for (int32_t i = 0; i < Champs.Nombre(); ++i) conteneur->FConteneursChamps.push_back(Champs[i]->CreerConteneurEx());
  return conteneur;
}

void TSerialisateurParametreRecord::DetruireConteneur(TConteneurParametre* conteneur, bool libererValeur) {
  if (!conteneur) return;
  auto* record = static_cast<TConteneurParametreRecord*>(conteneur);
  for (int32_t i = 0; i < Champs.Nombre(); ++i)
    Champs[i]->DetruireConteneurEx(record->FConteneursChamps[static_cast<size_t>(i)], libererValeur);
  record->FConteneursChamps.clear();
  TSerialisateurParametre::DetruireConteneur(conteneur, libererValeur);
}

void TSerialisateurParametreRecord::LireAutresParametresSurPile(TypeCadreAppel pile, int32_t taillePile,
                                                                TConteneurParametre* conteneur) {
  auto* record = static_cast<TConteneurParametreRecord*>(conteneur);
  for (int32_t i = 0; i < Champs.Nombre(); ++i)
    Champs[i]->LireAutresParametresSurPileEx(pile, taillePile, record->FConteneursChamps[static_cast<size_t>(i)]);
}

void TSerialisateurParametreRecord::EcrireAutresParametresSurPile(TypeCadreAppel pile, int32_t taillePile,
                                                                  TConteneurParametre* conteneur) {
  auto* record = static_cast<TConteneurParametreRecord*>(conteneur);
  for (int32_t i = 0; i < Champs.Nombre(); ++i)
    Champs[i]->EcrireAutresParametresSurPileEx(pile, taillePile, record->FConteneursChamps[static_cast<size_t>(i)]);
}

void TSerialisateurParametreRecord::InitialiserMemoire(void* valeur) {
  if (FType && FType->Construire) {
    FType->Construire(valeur);
    return;
  }
  std::memset(valeur, 0, static_cast<size_t>(Taille));
  for (int32_t i = 0; i < Champs.Nombre(); ++i)
    if (Champs[i]->FSerialisateur) Champs[i]->FSerialisateur->InitialiserMemoire(Decaler(valeur, Champs[i]->FOffset));
}

void TSerialisateurParametreRecord::FinaliserMemoire(void* valeur) {
  if (FType && FType->Detruire) {
    FType->Detruire(valeur);
    return;
  }
  for (int32_t i = 0; i < Champs.Nombre(); ++i)
    if (Champs[i]->FSerialisateur) Champs[i]->FSerialisateur->FinaliserMemoire(Decaler(valeur, Champs[i]->FOffset));
}

void TSerialisateurParametreRecord::CopierMemoire(const void* source, void* destination, bool libererDestination) {
  if (source == destination) return;
  for (int32_t i = 0; i < Champs.Nombre(); ++i)
    Champs[i]->CopierMemoireEx(Decaler(source, Champs[i]->FOffset), Decaler(destination, Champs[i]->FOffset),
                               libererDestination);
}

void TSerialisateurParametreRecord::ReinitialiserMemoire(void* valeur, bool libererValeur) {
  for (int32_t i = 0; i < Champs.Nombre(); ++i)
    Champs[i]->ReinitialiserMemoireEx(Decaler(valeur, Champs[i]->FOffset), libererValeur);
}

void TSerialisateurParametreRecord::ConteneurVersFormateur(TConteneurParametre* conteneur, IFormatter* formateur,
                                                           bool surPlace) {
  auto* record = static_cast<TConteneurParametreRecord*>(conteneur);
  for (int32_t i = 0; i < Champs.Nombre(); ++i) {
    TConteneurParametre* champ = record->FConteneursChamps[static_cast<size_t>(i)];
    Champs[i]->CopierMemoireEx(Decaler(record->FAdresseValeur, Champs[i]->FOffset), champ->FAdresseValeur, false);
    Champs[i]->ConteneurVersFormateurEx(champ, formateur, surPlace);
  }
}

void TSerialisateurParametreRecord::FormateurVersConteneur(TConteneurParametre* conteneur, IFormatter* formateur,
                                                           bool surPlace) {
  auto* record = static_cast<TConteneurParametreRecord*>(conteneur);
  for (int32_t i = 0; i < Champs.Nombre(); ++i) {
    TConteneurParametre* champ = record->FConteneursChamps[static_cast<size_t>(i)];
    Champs[i]->FormateurVersConteneurEx(champ, formateur, surPlace);
    Champs[i]->CopierMemoireEx(champ->FAdresseValeur, Decaler(record->FAdresseValeur, Champs[i]->FOffset), false);
  }
}

int64_t TSerialisateurParametreRecord::TailleMinimaleFlux() {
  int64_t total = 0;
  for (int32_t i = 0; i < Champs.Nombre(); ++i)
    if (auto* s = dynamic_cast<TSerialisateurParametre*>(Champs[i]->FSerialisateur.get()))
      total += s->TailleMinimaleFlux();
  return total;
}

void TSerialisateurParametreRecord::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametre::Serialiser(formateur, format);
  formateur->EcrireInteger(Taille);
  Champs.Serialiser(formateur, format);
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametre::Deserialiser(formateur, format);
  formateur->LireInteger(Taille);
  if (Taille < 0 || (formateur->GetFlux() && Taille > formateur->GetFlux()->GetSize() * 64))
    throw EReadError(SerialisateursParametres_RS_ErreurLectureFlux);
  Champs.Deserialiser(formateur, format);
  FType = nullptr;
}

void TSerialisateurParametreRecord::SerialiserTailleMemoire(IFormatter* formateur,
                                                            TypeClasseFormatSerialisation format) {
  TSerialisateurParametre::Serialiser(formateur, format);
  formateur->EcrireInteger(Taille);
}

void TSerialisateurParametreRecord::DeserialiserTailleMemoire(IFormatter* formateur,
                                                              TypeClasseFormatSerialisation format) {
  TSerialisateurParametre::Deserialiser(formateur, format);
  formateur->LireInteger(Taille);
}

void TSerialisateurParametreRecord::SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametre::SerialiserPourTrace(formateur, format);
  Section(formateur, "Taille", [&] { formateur->EcrireInteger(Taille); });
  Section(formateur, "Champs", [&] { Champs.SerialiserPourTrace(formateur, format); });
}

// ---- arrays ----

TSerialisateurParametreTableau::TSerialisateurParametreTableau() {
  auto elements = std::make_unique<TInfoParametreServiceInvocable>();
  elements->FNom = "Elements";
  elements->FPlusieursParametres = true;
  FElements.AjouterInfoParametre(std::move(elements));
}

void TSerialisateurParametreTableau::SetSerialisateurElements(TRef<ISerialisateurParametre> serialisateur) {
  Elements()->FSerialisateur = std::move(serialisateur);
}

TSerialisateurParametre* TSerialisateurParametreTableau::SerialisateurElements() const {
  auto* s = dynamic_cast<TSerialisateurParametre*>(Elements()->FSerialisateur.get());
  if (!s) NonSupporte();
  return s;
}

TConteneurParametre* TSerialisateurParametreTableau::CreerConteneur(std::string_view nom) {
  auto* conteneur = new TConteneurParametreTableau(std::string(nom), TailleMemoire());
  InitialiserMemoire(conteneur->FAdresseValeur);
  conteneur->FConteneurElement = Elements()->CreerConteneurEx();
  return conteneur;
}

void TSerialisateurParametreTableau::DetruireConteneur(TConteneurParametre* conteneur, bool libererValeur) {
  if (!conteneur) return;
  auto* tableau = static_cast<TConteneurParametreTableau*>(conteneur);
  Elements()->DetruireConteneurEx(tableau->FConteneurElement, false);
  tableau->FConteneurElement = nullptr;
  TSerialisateurParametre::DetruireConteneur(conteneur, libererValeur);
}

void TSerialisateurParametreTableau::LireAutresParametresSurPile(TypeCadreAppel pile, int32_t taillePile,
                                                                 TConteneurParametre* conteneur) {
  Elements()->LireAutresParametresSurPileEx(pile, taillePile, GetConteneurElements(conteneur));
}

void TSerialisateurParametreTableau::EcrireAutresParametresSurPile(TypeCadreAppel pile, int32_t taillePile,
                                                                   TConteneurParametre* conteneur) {
  Elements()->EcrireAutresParametresSurPileEx(pile, taillePile, GetConteneurElements(conteneur));
}

int32_t TSerialisateurParametreTableau::LireNombre(IFormatter* formateur, int32_t decalage) {
  int32_t lu = 0;
  formateur->LireInteger(lu);
  const int64_t nombre = static_cast<int64_t>(lu) - decalage;
  const int64_t parElement = std::max<int64_t>(1, SerialisateurElements()->TailleMinimaleFlux());
  TStream* flux = formateur->GetFlux();
  if (nombre < 0 || (flux && nombre * parElement > flux->Restant()))
    throw EReadError(SerialisateursParametres_RS_ErreurLectureFlux);
  return static_cast<int32_t>(nombre);
}

void TSerialisateurParametreTableau::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametre::Serialiser(formateur, format);
  Elements()->Serialiser(formateur, format);
}

void TSerialisateurParametreTableau::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametre::Deserialiser(formateur, format);
  Elements()->Deserialiser(formateur, format);
  Elements()->FNom = "Elements";
  Elements()->FPlusieursParametres = true;
}

void TSerialisateurParametreTableau::SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametre::SerialiserPourTrace(formateur, format);
  Section(formateur, "SousParametreElements", [&] { Elements()->SerialiserPourTrace(formateur, format); });
}

const TInfoType& TSerialisateurParametreTableauDynamique::Type() const {
  if (!FType) NonSupporte();
  return *FType;
}

int32_t TSerialisateurParametreTableauDynamique::TailleMemoire() { return FType ? FType->Taille : 0; }
void TSerialisateurParametreTableauDynamique::InitialiserMemoire(void* valeur) { Type().Construire(valeur); }
void TSerialisateurParametreTableauDynamique::FinaliserMemoire(void* valeur) { Type().Detruire(valeur); }

void TSerialisateurParametreTableauDynamique::CopierMemoire(const void* source, void* destination,
                                                            bool libererDestination) {
  if (source == destination) return;
  if (libererDestination) ReinitialiserMemoire(destination, true);
  Type().Copier(source, destination);
}

void TSerialisateurParametreTableauDynamique::ReinitialiserMemoire(void* valeur, bool libererValeur) {
  const TInfoType& type = Type();
  // Raw elements hold nothing to free.
  if (libererValeur && SerialisateurElements()->TailleBrute() == 0) {
    const size_t n = type.NombreVecteur(valeur);
    for (size_t i = 0; i < n; ++i) Elements()->ReinitialiserMemoireEx(type.ElementVecteur(valeur, i), true);
  }
  type.RedimensionnerVecteur(valeur, 0);
}

int32_t TSerialisateurParametreTableauDynamique::TailleBruteJointive(IFormatter* formateur) const {
  const int32_t taille = SerialisateurElements()->TailleBrute();
  if (taille <= 0 || !FType || !FType->TypeElement || FType->TypeElement()->Taille != taille) return 0;
  TRef<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(formateur);
  return binaire && binaire->BuffersJointifs() ? taille : 0;
}

void TSerialisateurParametreTableauDynamique::ConteneurVersFormateur(TConteneurParametre* conteneur,
                                                                     IFormatter* formateur, bool surPlace) {
  const TInfoType& type = Type();
  void* vecteur = conteneur->FAdresseValeur;
  const size_t n = type.NombreVecteur(vecteur);
  formateur->EcrireInteger(static_cast<int32_t>(n) + DecalageNombre());
  if (const int32_t taille = TailleBruteJointive(formateur); taille > 0 && n > 0) {
    formateur->EcrireBuffer(type.ElementVecteur(vecteur, 0), static_cast<int32_t>(n) * taille);
    return;
  }
  TConteneurParametre* element = GetConteneurElements(conteneur);
  for (size_t i = 0; i < n; ++i) {
    Elements()->CopierMemoireEx(type.ElementVecteur(vecteur, i), element->FAdresseValeur, false);
    Elements()->ConteneurVersFormateurEx(element, formateur, surPlace);
  }
  Elements()->ReinitialiserMemoireEx(element->FAdresseValeur, false);
}

void TSerialisateurParametreTableauDynamique::FormateurVersConteneur(TConteneurParametre* conteneur,
                                                                     IFormatter* formateur, bool surPlace) {
  const TInfoType& type = Type();
  void* vecteur = conteneur->FAdresseValeur;
  ReinitialiserMemoire(vecteur, false);
  const int32_t n = LireNombre(formateur, DecalageNombre());
  const int32_t taille = n > 0 ? TailleBruteJointive(formateur) : 0;
  // Bytes read from memory are assigned in place, without clearing the vector first.
  if (taille == 1 && FType == InfoType<std::vector<uint8_t>>())
    if (auto* binaire = dynamic_cast<TBinaryFormatter*>(formateur); binaire && binaire->AccesDirect())
      if (const uint8_t* octets = binaire->AccesDirect()->Avancer(n)) {
        auto& octetsVecteur = *static_cast<std::vector<uint8_t>*>(vecteur);
        const auto taille = static_cast<size_t>(n);
        if (taille >= kSeuilOctetsRecycles && octetsVecteur.capacity() < taille) {
          std::vector<uint8_t> garde = PrendreOctets(taille, taille + kMargeOctetsRecycles);
          octetsVecteur.swap(garde);
          RendreOctets(garde);
        }
        octetsVecteur.assign(octets, octets + n);
        return;
      }
  type.RedimensionnerVecteur(vecteur, static_cast<size_t>(n));
  if (taille > 0) {
    formateur->LireBuffer(type.ElementVecteur(vecteur, 0), n * taille);
    return;
  }
  TConteneurParametre* element = GetConteneurElements(conteneur);
  for (int32_t i = 0; i < n; ++i) {
    Elements()->ReinitialiserMemoireEx(element->FAdresseValeur, false);
    Elements()->FormateurVersConteneurEx(element, formateur, false);
    Elements()->CopierMemoireEx(element->FAdresseValeur, type.ElementVecteur(vecteur, static_cast<size_t>(i)), false);
  }
  Elements()->ReinitialiserMemoireEx(element->FAdresseValeur, false);
}

int32_t TSerialisateurParametreTableauTailleFixe::TailleElement() const {
  return Elements()->FSerialisateur ? Elements()->FSerialisateur->TailleMemoire() : 0;
}
int32_t TSerialisateurParametreTableauTailleFixe::TailleMemoire() { return TailleElement() * NombreElements; }

void TSerialisateurParametreTableauTailleFixe::InitialiserMemoire(void* valeur) {
  for (int32_t i = 0; i < NombreElements; ++i)
    Elements()->FSerialisateur->InitialiserMemoire(Decaler(valeur, static_cast<int64_t>(i) * TailleElement()));
}
void TSerialisateurParametreTableauTailleFixe::FinaliserMemoire(void* valeur) {
  for (int32_t i = 0; i < NombreElements; ++i)
    Elements()->FSerialisateur->FinaliserMemoire(Decaler(valeur, static_cast<int64_t>(i) * TailleElement()));
}
void TSerialisateurParametreTableauTailleFixe::CopierMemoire(const void* source, void* destination,
                                                             bool libererDestination) {
  if (source == destination) return;
  for (int32_t i = 0; i < NombreElements; ++i) {
    const int64_t d = static_cast<int64_t>(i) * TailleElement();
    Elements()->CopierMemoireEx(Decaler(source, d), Decaler(destination, d), libererDestination);
  }
}
void TSerialisateurParametreTableauTailleFixe::ReinitialiserMemoire(void* valeur, bool libererValeur) {
  for (int32_t i = 0; i < NombreElements; ++i)
    Elements()->ReinitialiserMemoireEx(Decaler(valeur, static_cast<int64_t>(i) * TailleElement()), libererValeur);
}
void TSerialisateurParametreTableauTailleFixe::ConteneurVersFormateur(TConteneurParametre* conteneur,
                                                                      IFormatter* formateur, bool surPlace) {
  TConteneurParametre* element = GetConteneurElements(conteneur);
  for (int32_t i = 0; i < NombreElements; ++i) {
    Elements()->CopierMemoireEx(Decaler(conteneur->FAdresseValeur, static_cast<int64_t>(i) * TailleElement()),
                                element->FAdresseValeur, false);
    Elements()->ConteneurVersFormateurEx(element, formateur, surPlace);
  }
  Elements()->ReinitialiserMemoireEx(element->FAdresseValeur, false);
}
void TSerialisateurParametreTableauTailleFixe::FormateurVersConteneur(TConteneurParametre* conteneur,
                                                                      IFormatter* formateur, bool surPlace) {
  TConteneurParametre* element = GetConteneurElements(conteneur);
  for (int32_t i = 0; i < NombreElements; ++i) {
    Elements()->ReinitialiserMemoireEx(element->FAdresseValeur, false);
    Elements()->FormateurVersConteneurEx(element, formateur, false);
    Elements()->CopierMemoireEx(element->FAdresseValeur,
                                Decaler(conteneur->FAdresseValeur, static_cast<int64_t>(i) * TailleElement()), false);
  }
  Elements()->ReinitialiserMemoireEx(element->FAdresseValeur, false);
}
int64_t TSerialisateurParametreTableauTailleFixe::TailleMinimaleFlux() {
  return static_cast<int64_t>(NombreElements) * SerialisateurElements()->TailleMinimaleFlux();
}
void TSerialisateurParametreTableauTailleFixe::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametreTableau::Serialiser(formateur, format);
  formateur->EcrireInteger(NombreElements);
}
void TSerialisateurParametreTableauTailleFixe::Deserialiser(IFormatter* formateur,
                                                            TypeClasseFormatSerialisation format) {
  TSerialisateurParametreTableau::Deserialiser(formateur, format);
  formateur->LireInteger(NombreElements);
  if (NombreElements < 0 || (formateur->GetFlux() && NombreElements > formateur->GetFlux()->GetSize() * 64))
    throw EReadError(SerialisateursParametres_RS_ErreurLectureFlux);
}
void TSerialisateurParametreTableauTailleFixe::SerialiserPourTrace(IFormatter* formateur,
                                                                   TypeClasseFormatSerialisation format) {
  TSerialisateurParametreTableau::SerialiserPourTrace(formateur, format);
  Section(formateur, "NombreElements", [&] { formateur->EcrireInteger(NombreElements); });
}

// ---- factory ----

TRef<ISerialisateurParametre> CreerSerialisateurParametre(const TInfoType* type) {
  if (!type) return nullptr;
  switch (type->Genre) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkFloat:
    case TTypeKind::tkSet:
    case TTypeKind::tkInt64:
      return TRef<ISerialisateurParametre>(CreerRef<TSerialisateurParametreRaw>(type->Taille));
    case TTypeKind::tkClass:
      return TRef<ISerialisateurParametre>(CreerRef<TSerialisateurParametreObject>(type));
    case TTypeKind::tkWString:
      return TRef<ISerialisateurParametre>(CreerRef<TSerialisateurParametreWideString>());
    case TTypeKind::tkUString:
      return TRef<ISerialisateurParametre>(CreerRef<TSerialisateurParametreString>());
    case TTypeKind::tkInterface:
      return TRef<ISerialisateurParametre>(CreerRef<TSerialisateurParametreInterface>(type));
    case TTypeKind::tkArray: {
      TRef<ISerialisateurParametre> elements = CreerSerialisateurParametre(type->TypeElement());
      if (!elements) return TRef<ISerialisateurParametre>(CreerRef<TSerialisateurParametreRaw>(type->Taille));
      TRef<TSerialisateurParametreTableauTailleFixe> tableau =
          CreerRef<TSerialisateurParametreTableauTailleFixe>(type->NombreElements);
      TRef<ISerialisateurParametre> resultat(tableau);
      tableau->SetSerialisateurElements(std::move(elements));
      return resultat;
    }
    case TTypeKind::tkDynArray: {
      TRef<TSerialisateurParametreTableauDynamique> tableau = CreerRef<TSerialisateurParametreTableauDynamique>(type);
      TRef<ISerialisateurParametre> resultat(tableau);
      TRef<ISerialisateurParametre> elements = CreerSerialisateurParametre(type->TypeElement());
      if (!elements)
        elements = TRef<ISerialisateurParametre>(CreerRef<TSerialisateurParametreRaw>(type->TypeElement()->Taille));
      tableau->SetSerialisateurElements(std::move(elements));
      return resultat;
    }
    case TTypeKind::tkRecord:
      if (type == InfoType<TGUID>() || type->Nom == "TypeQuantiteViolation" || (!type->ChampsDecrits && type->Trivial))
        return TRef<ISerialisateurParametre>(CreerRef<TSerialisateurParametreRaw>(type->Taille));
      if (type->ChampsDecrits) return TRef<ISerialisateurParametre>(CreerRef<TSerialisateurParametreRecord>(type));
      return nullptr;
    default:
      return nullptr;
  }
}

TRef<ISerialisateurParametre> CreerSerialisateurTableauOuvert(const TInfoType* typeVecteur) {
  TRef<TSerialisateurParametreTableauOuvert> tableau = CreerRef<TSerialisateurParametreTableauOuvert>(typeVecteur);
  TRef<ISerialisateurParametre> resultat(tableau);
  TRef<ISerialisateurParametre> elements = CreerSerialisateurParametre(typeVecteur->TypeElement());
  if (!elements)
    elements = TRef<ISerialisateurParametre>(CreerRef<TSerialisateurParametreRaw>(typeVecteur->TypeElement()->Taille));
  tableau->SetSerialisateurElements(std::move(elements));
  return resultat;
}

void InitialiserSerialisateursParametres() {
  DeclarerMetaInfoClasse<TSerialisateurParametre>();
  DeclarerMetaInfoClasse<TSerialisateurParametreRaw>();
  DeclarerMetaInfoClasse<TSerialisateurParametreString>();
  DeclarerMetaInfoClasse<TSerialisateurParametreWideString>();
  DeclarerMetaInfoClasse<TSerialisateurParametreCardinal>();
  DeclarerMetaInfoClasse<TSerialisateurParametreInterface>();
  DeclarerMetaInfoClasse<TSerialisateurParametreObject>();
  DeclarerMetaInfoClasse<TSerialisateurParametreRecord>();
  DeclarerMetaInfoClasse<TSerialisateurParametreTableau>();
  DeclarerMetaInfoClasse<TSerialisateurParametreTableauDynamique>();
  DeclarerMetaInfoClasse<TSerialisateurParametreTableauOuvert>();
  DeclarerMetaInfoClasse<TSerialisateurParametreTableauTailleFixe>();
}

}  // namespace korvo

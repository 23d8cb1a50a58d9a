#include "serialisation/CustomFormateur.h"

#include <cassert>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "serialisation/InfoType.h"
#include "serialisation/Instanciateur.h"

namespace korvo {

TCustomFormateur::TCustomFormateur(const TEncodage* encodage, bool possedeFlux, TStream* flux, bool libererAZero)
    : TObjetInterfacable(libererAZero),
      FPossedeFlux(flux ? possedeFlux : true),
      FFlux(flux ? flux : new TMemoryStream()),
      FEncodage(encodage ? encodage : &TEncodage::UTF8()) {}

TCustomFormateur::~TCustomFormateur() {
  if (FPossedeFlux) delete FFlux;
}

void TCustomFormateur::ErreurLecture() { throw EReadError(CustomFormateur_RS_ErreurLectureFlux); }
void TCustomFormateur::ErreurEcriture() { throw EWriteError(CustomFormateur_RS_ErreurEcritureFlux); }

int32_t TCustomFormateur::EcrireMetaInfo(IMetaInfo* metaInfo) {
  const std::string texte = metaInfo ? metaInfo->GetNom() : std::string("NIL");
  if (!FSansSectionsObjet) EntrerSectionEcriture("NomMetaInfo");
  int32_t resultat;
  try {
    resultat = EcrireString(texte);
  } catch (...) {
    if (!FSansSectionsObjet) SortirSectionEcriture();
    throw;
  }
  if (!FSansSectionsObjet) SortirSectionEcriture();
  return resultat;
}

int32_t TCustomFormateur::LireNomMetaInfo(std::string& texte) {
  if (!FSansSectionsObjet) EntrerSectionLecture("NomMetaInfo");
  const int32_t resultat = LireString(texte);
  if (!FSansSectionsObjet) SortirSectionLecture();
  return resultat;
}

TRef<IMetaInfo> TCustomFormateur::MetaInfoDuNom(const std::string& texte) {
  TRef<IMetaInfo> metaInfo = TSingletonMetaInfo::GetMetaInfoParNom(texte);
  if (!metaInfo) throw Exception(Format(CustomFormateur_RS_MetaInfoManquante, {texte}));
  return metaInfo;
}

int32_t TCustomFormateur::LireMetaInfo(TRef<IMetaInfo>& metaInfo) {
  std::string texte;
  const int32_t resultat = LireNomMetaInfo(texte);
  if (texte == "NIL") {
    metaInfo = nullptr;
    return resultat;
  }
  metaInfo = MetaInfoDuNom(texte);
  return resultat;
}

int32_t TCustomFormateur::EcrireClasse(TClasse valeur) {
  TVerrouMetaInfo verrou;
  TRef<IMetaInfoClasse> meta = TSingletonMetaInfo::GetMetaInfoClasse(valeur);
  return EcrireMetaInfo(meta.get());
}

int32_t TCustomFormateur::LireClasse(TClasse& valeur) {
  TVerrouMetaInfo verrou;
  TRef<IMetaInfo> meta;
  const int32_t resultat = LireMetaInfo(meta);
  if (!meta) {
    valeur = nullptr;
    return resultat;
  }
  TRef<IMetaInfoClasse> classe = Supports<IMetaInfoClasse>(meta);
  if (!classe) throw Exception(Format(CustomFormateur_RS_PasUneClasse, {meta->GetNom()}));
  valeur = classe->GetClasse();
  return resultat;
}

int32_t TCustomFormateur::EcrireValeur(const void* valeur, const TInfoType* type) {
  switch (type->Genre) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkEnumeration:
      switch (type->Taille) {
        case 1:
          return type->Signe ? EcrireShortInt(*static_cast<const int8_t*>(valeur))
                             : EcrireByte(*static_cast<const uint8_t*>(valeur));
        case 2:
          return type->Signe ? EcrireSmallInt(*static_cast<const int16_t*>(valeur))
                             : EcrireWord(*static_cast<const uint16_t*>(valeur));
        case 4:
          return type->Signe ? EcrireLongInt(*static_cast<const int32_t*>(valeur))
                             : EcrireLongWord(*static_cast<const uint32_t*>(valeur));
      }
      break;
    case TTypeKind::tkFloat:
      switch (type->TypeFlottant) {
        case TTypeFlottant::ftSingle:
          return EcrireSingle(*static_cast<const float*>(valeur));
        case TTypeFlottant::ftDouble:
          if (type == InfoType<TDateTime>()) return EcrireDateTime(*static_cast<const TDateTime*>(valeur));
          return EcrireDouble(*static_cast<const double*>(valeur));
        case TTypeFlottant::ftExtended:
          return EcrireExtended(*static_cast<const long double*>(valeur));
        case TTypeFlottant::ftComp:
        case TTypeFlottant::ftCurr:
          return 0;
      }
      break;
    case TTypeKind::tkClassRef:
      return EcrireClasse(*static_cast<const TClasse*>(valeur));
    case TTypeKind::tkInt64:
      return EcrireInt64(*static_cast<const int64_t*>(valeur));
    case TTypeKind::tkUString:
      return EcrireString(*static_cast<const std::string*>(valeur));
    default:
      break;
  }
  throw Exception(Format(CustomFormateur_RS_EcritureValeurImpossible, {NomClasse(), NomGenreType(type->Genre)}));
}

int32_t TCustomFormateur::LireValeur(void* valeur, const TInfoType* type) {
  switch (type->Genre) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkEnumeration:
      switch (type->Taille) {
        case 1:
          return type->Signe ? LireShortInt(*static_cast<int8_t*>(valeur)) : LireByte(*static_cast<uint8_t*>(valeur));
        case 2:
          return type->Signe ? LireSmallInt(*static_cast<int16_t*>(valeur)) : LireWord(*static_cast<uint16_t*>(valeur));
        case 4:
          return type->Signe ? LireLongInt(*static_cast<int32_t*>(valeur))
                             : LireLongWord(*static_cast<uint32_t*>(valeur));
      }
      break;
    case TTypeKind::tkFloat:
      switch (type->TypeFlottant) {
        case TTypeFlottant::ftSingle:
          return LireSingle(*static_cast<float*>(valeur));
        case TTypeFlottant::ftDouble:
          if (type == InfoType<TDateTime>()) return LireDateTime(*static_cast<TDateTime*>(valeur));
          return LireDouble(*static_cast<double*>(valeur));
        case TTypeFlottant::ftExtended:
          return LireExtended(*static_cast<long double*>(valeur));
        case TTypeFlottant::ftComp:
        case TTypeFlottant::ftCurr:
          return 0;
      }
      break;
    case TTypeKind::tkClassRef:
      return LireClasse(*static_cast<TClasse*>(valeur));
    case TTypeKind::tkInt64:
      return LireInt64(*static_cast<int64_t*>(valeur));
    case TTypeKind::tkUString: {
      auto& texte = *static_cast<std::string*>(valeur);
      texte.clear();
      return LireString(texte);
    }
    default:
      break;
  }
  throw Exception(Format(CustomFormateur_RS_LectureValeurImpossible, {NomClasse(), NomGenreType(type->Genre)}));
}

int32_t TCustomFormateur::EcrireBuffer(const void* tampon, int32_t taille) {
  int32_t total = 0;
  const auto* octets = static_cast<const uint8_t*>(tampon);
  for (int32_t i = 0; i < taille; ++i) total = CumulerResultat(total, EcrireByte(octets[i]));
  return total;
}

int32_t TCustomFormateur::LireBuffer(void* tampon, int32_t taille) {
  int32_t total = 0;
  auto* octets = static_cast<uint8_t*>(tampon);
  for (int32_t i = 0; i < taille; ++i) total = CumulerResultat(total, LireByte(octets[i]));
  return total;
}

void TCustomFormateur::EcrireInterface(IInterface* objet, TypeClasseFormatSerialisation format) {
  if (!FSansSectionsObjet) EntrerSectionEcriture("Objet");
  try {
    if (!objet) {
      EcrireMetaInfo(nullptr);
    } else {
      TRef<IAvecMetaInfoClasse> avecMeta = Supports<IAvecMetaInfoClasse>(objet);
      if (!avecMeta) throw Exception(CustomFormateur_RS_SansMetaInfoClasse);
      {
        TVerrouMetaInfo verrou;
        TRef<IMetaInfoClasse> meta = avecMeta->GetMetaInfoClasse();
        EcrireMetaInfo(meta.get());
      }
      format->Serialiser(objet, this);
    }
  } catch (...) {
    if (!FSansSectionsObjet) SortirSectionEcriture();
    throw;
  }
  if (!FSansSectionsObjet) SortirSectionEcriture();
}

void TCustomFormateur::EcrireObjet(TObjet* objet, TypeClasseFormatSerialisation format) {
  if (!objet) return EcrireInterface(nullptr, format);
  auto* interface = dynamic_cast<IInterface*>(objet);
  if (!interface) throw Exception(Format(CustomFormateur_RS_ClasseSansIInterface, {objet->NomClasse()}));
  EcrireInterface(interface, format);
}

namespace {
// The object's TObjetInterfacable part. A class whose descriptor derives from it is converted statically: a
// dynamic_cast walks the object's whole class graph comparing type names, which costs more than reading a small
// object. Any other object is asked by dynamic_cast.
TObjetInterfacable* PartieInterfacable(TObjet* objet) {
  if (objet && objet->Est<TObjetInterfacable>()) {
    auto* partie = static_cast<TObjetInterfacable*>(objet);
    assert(partie == dynamic_cast<TObjetInterfacable*>(objet));
    return partie;
  }
  return dynamic_cast<TObjetInterfacable*>(objet);
}

// The object's IInterface, nil when it has none.
IInterface* InterfaceDeLObjet(TObjet* objet) {
  if (TObjetInterfacable* interfacable = PartieInterfacable(objet)) return interfacable->Inconnu();
  return dynamic_cast<IInterface*>(objet);
}

// Gives up an object whose reading failed: the reference held by the reader goes, and an object that does
// not free itself by counting is freed.
void AbandonnerObjet(TObjet* objet, TRef<IInterface>& interface) {
  if (auto* interfacable = PartieInterfacable(objet)) {
    if (!interface) interface = TRef<IInterface>(interfacable->Inconnu());
    interfacable->Liberer();
    interface = nullptr;
  } else {
    interface = nullptr;
    delete objet;
  }
}
}  // namespace

void TCustomFormateur::LireObjetInterne(TypeClasseFormatSerialisation format, TClasse classeAttendue,
                                        bool parReferences, TObjet*& objet, TRef<IInterface>& interface) {
  objet = nullptr;
  interface = nullptr;
  if (FProfondeurObjets >= kProfondeurObjetsMax) ErreurLecture();
  if (!FSansSectionsObjet) EntrerSectionLecture("Objet");
  {
    TVerrouMetaInfo verrou;
    TRef<IMetaInfo> meta;
    LireMetaInfo(meta);
    if (meta) {
      // Only a registered class that derives from the expected one is created.
      TRef<IMetaInfoClasse> metaClasse = Supports<IMetaInfoClasse>(meta);
      if (!metaClasse || !classeAttendue || !metaClasse->GetClasse()->HeriteDe(classeAttendue))
        throw Exception(Format(CustomFormateur_RS_MetaInfoManquante, {meta->GetNom()}));
      TRef<IInstanciateur> instanciateur = Supports<IInstanciateur>(meta);
      if (instanciateur) objet = instanciateur->Instancier();
      if (!objet) throw Exception(Format(CustomFormateur_RS_PasDInstanciateur, {meta->GetNom()}));
    }
  }
  if (objet) {
    auto* brut = InterfaceDeLObjet(objet);
    if (!brut) {
      delete objet;
      objet = nullptr;
      throw Exception(CustomFormateur_RS_ObjetNonInterfacable);
    }
    // Its owner frees such an object (a stream, an exception): held by references only, it would never be freed.
    if (parReferences && !PartieInterfacable(objet)) {
      const std::string nom(objet->NomClasse());
      delete objet;
      objet = nullptr;
      throw Exception(Format(CustomFormateur_RS_InterfaceSansComptage, {nom}));
    }
    interface = TRef<IInterface>(brut);
    ++FProfondeurObjets;
    try {
      format->Deserialiser(brut, this);
    } catch (...) {
      --FProfondeurObjets;
      AbandonnerObjet(objet, interface);
      objet = nullptr;
      throw;
    }
    --FProfondeurObjets;
  }
  if (!FSansSectionsObjet) SortirSectionLecture();
}

TRef<IInterface> TCustomFormateur::LireInterface(TypeClasseFormatSerialisation format, TClasse classeAttendue) {
  TObjet* objet;
  TRef<IInterface> interface;
  LireObjetInterne(format, classeAttendue, true, objet, interface);
  // From here the object is held by references only: one made not to free itself at zero is handed to them.
  if (auto* interfacable = PartieInterfacable(objet); interfacable && !interfacable->LibererAZero())
    interfacable->Liberer();
  return interface;
}

TObjet* TCustomFormateur::LireObjet(TypeClasseFormatSerialisation format, TClasse classeAttendue) {
  TObjet* objet;
  TRef<IInterface> interface;
  LireObjetInterne(format, classeAttendue, false, objet, interface);
  // An object that frees itself by counting would go with this reference: it is handed over to the caller.
  if (auto* interfacable = PartieInterfacable(objet); interfacable && interfacable->LibererAZero())
    interface.Detacher();
  return objet;
}

}  // namespace korvo

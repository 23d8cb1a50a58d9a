#include "serialisation/ServiceInvocable.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <cctype>

#include "serialisation/SerialisateursParametres.h"

namespace korvo {

namespace {

template <class F>
void Section(IFormatter* formateur, std::string_view nom, F&& ecrire) {
  formateur->EntrerSectionEcriture(nom);
  ecrire();
  formateur->SortirSectionEcriture();
}

}  // namespace

std::string TypeModesParametre::ToString() const {
  static constexpr std::string_view noms[] = {"mpEntrant", "mpSortant", "mpParReference"};
  std::string texte = "[";
  for (int m = 0; m < 3; ++m) {
    if (!Contient(static_cast<TypeModeParametre>(m))) continue;
    if (texte.size() > 1) texte += ",";
    texte += noms[m];
  }
  return texte + "]";
}

void TInfoParametreServiceInvocable::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) const {
  formateur->EcrireString(FNom);
  formateur->EcrireInteger(FOffset);
  formateur->EcrireByte(FModes.Bits);
  formateur->EcrireInterface(FSerialisateur.get(), format);
  formateur->EcrireBoolean(FNePasLibererLaValeur);
  formateur->EcrireBoolean(FPlusieursParametres);
}

void TInfoParametreServiceInvocable::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  formateur->LireString(FNom);
  formateur->LireInteger(FOffset);
  uint8_t modes = 0;
  formateur->LireByte(modes);
  FModes.Bits = static_cast<uint8_t>(modes & 0x7);
  FSerialisateur =
      Supports<ISerialisateurParametre>(formateur->LireInterface(format, TSerialisateurParametre::ClasseStatique()));
  formateur->LireBoolean(FNePasLibererLaValeur);
  formateur->LireBoolean(FPlusieursParametres);
}

void TInfoParametreServiceInvocable::SerialiserPourTrace(IFormatter* formateur,
                                                         TypeClasseFormatSerialisation format) const {
  Section(formateur, "Classe", [&] { formateur->EcrireString(NomClasse()); });
  Section(formateur, "Nom", [&] { formateur->EcrireString(FNom); });
  Section(formateur, "Offset", [&] { formateur->EcrireInteger(FOffset); });
  Section(formateur, "Modes", [&] { formateur->EcrireString(FModes.ToString()); });
  Section(formateur, "Serialisateur", [&] {
    if (auto trace = Supports<IFSPourTrace>(FSerialisateur)) trace->SerialiserPourTrace(formateur, format);
  });
  Section(formateur, "NePasLibererLaValeur", [&] { formateur->EcrireBoolean(FNePasLibererLaValeur); });
  Section(formateur, "PlusieursParametres", [&] { formateur->EcrireBoolean(FPlusieursParametres); });
}

int32_t TypeListeInfoParametresServiceInvocable::CreerInfoParametres(int32_t n) {
  const int32_t premier = Nombre();
  for (int32_t i = 0; i < n; ++i) FInfoParametres.push_back(std::make_unique<TInfoParametreServiceInvocable>());
  return premier;
}

TInfoParametreServiceInvocable* TypeListeInfoParametresServiceInvocable::AjouterInfoParametre(
    std::unique_ptr<TInfoParametreServiceInvocable> info) {
  FInfoParametres.push_back(std::move(info));
  return FInfoParametres.back().get();
}

bool TypeListeInfoParametresServiceInvocable::GetListeInfoParametreDeNom(std::string_view nom,
                                                                         TypeListeDescripteurs& liste) const {
  liste.clear();
  const size_t point = nom.find('.');
  const std::string_view tete = nom.substr(0, point);
  TInfoParametreServiceInvocable* trouve = nullptr;
  for (const auto& p : FInfoParametres)
    if (EgalesSansCasseAscii(p->FNom, tete)) {
      trouve = p.get();
      break;
    }
  if (!trouve) return false;
  if (point != std::string_view::npos) {
    auto sous = Supports<ISerialisateurAvecSousParametres>(trouve->FSerialisateur);
    if (!sous || !sous->GetListeInfoParametreDeNom(nom.substr(point + 1), liste)) {
      liste.clear();
      return false;
    }
  }
  liste.push_back(trouve);
  return true;
}

void TypeListeInfoParametresServiceInvocable::Serialiser(IFormatter* formateur,
                                                         TypeClasseFormatSerialisation format) const {
  formateur->EcrireInteger(Nombre());
  for (const auto& p : FInfoParametres) p->Serialiser(formateur, format);
}

void TypeListeInfoParametresServiceInvocable::Deserialiser(IFormatter* formateur,
                                                           TypeClasseFormatSerialisation format) {
  Vider();
  int32_t n = 0;
  formateur->LireInteger(n);
  // A descriptor takes at least 15 bytes: a count that the bytes left cannot hold is refused.
  if (n < 0 || (formateur->GetFlux() && n > formateur->GetFlux()->Restant() / 15))
    throw EReadError(SerialisateursParametres_RS_ErreurLectureFlux);
  for (int32_t i = 0; i < n; ++i) {
    auto p = std::make_unique<TInfoParametreServiceInvocable>();
    p->Deserialiser(formateur, format);
    FInfoParametres.push_back(std::move(p));
  }
}

void TypeListeInfoParametresServiceInvocable::SerialiserPourTrace(IFormatter* formateur,
                                                                  TypeClasseFormatSerialisation format) const {
  for (const auto& p : FInfoParametres)
    Section(formateur, "Parametre", [&] { p->SerialiserPourTrace(formateur, format); });
}

TInfoParametreServiceInvocable* TInfoMethodeServiceInvocable::GetInfoParametre(std::string_view nom) const {
  TypeListeDescripteurs liste;
  if (!GetListeInfoParametreDeNom(nom, liste) || liste.empty()) return nullptr;
  return liste.front();
}

TRef<ISerialisateurParametre> TInfoMethodeServiceInvocable::GetSerialisateurParametre(std::string_view nom) const {
  TInfoParametreServiceInvocable* p = GetInfoParametre(nom);
  return p ? p->FSerialisateur : nullptr;
}

void TInfoMethodeServiceInvocable::SetSerialisateurParametre(std::string_view nom,
                                                             TRef<ISerialisateurParametre> serialisateur) {
  if (TInfoParametreServiceInvocable* p = GetInfoParametre(nom)) p->FSerialisateur = std::move(serialisateur);
}

void TInfoMethodeServiceInvocable::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) const {
  formateur->EcrireString(FNom);
  formateur->EcrireInteger(FTaillePile);
  formateur->EcrireBoolean(FResultatDansEax);
  formateur->EcrireInteger(FAutorisationsSpeciales);
  formateur->EcrireInteger(FOffsetInterface);
  FInfoParametres.Serialiser(formateur, format);
}

void TInfoMethodeServiceInvocable::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  formateur->LireString(FNom);
  formateur->LireInteger(FTaillePile);
  formateur->LireBoolean(FResultatDansEax);
  formateur->LireInteger(FAutorisationsSpeciales);
  formateur->LireInteger(FOffsetInterface);
  FInfoParametres.Deserialiser(formateur, format);
}

void TInfoMethodeServiceInvocable::SerialiserPourTrace(IFormatter* formateur,
                                                       TypeClasseFormatSerialisation format) const {
  Section(formateur, "Classe", [&] { formateur->EcrireString(NomClasse()); });
  Section(formateur, "Nom", [&] { formateur->EcrireString(FNom); });
  Section(formateur, "TaillePile", [&] { formateur->EcrireInteger(FTaillePile); });
  Section(formateur, "ResultatDansEax", [&] { formateur->EcrireBoolean(FResultatDansEax); });
  Section(formateur, "AutorisationsSpeciales", [&] { formateur->EcrireInteger(FAutorisationsSpeciales); });
  Section(formateur, "OffsetInterface", [&] { formateur->EcrireInteger(FOffsetInterface); });
  Section(formateur, "Parametres", [&] { FInfoParametres.SerialiserPourTrace(formateur, format); });
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetInfoMethodeDIndice(int32_t indice) {
  if (indice < 0 || indice >= GetNombreMethodes()) return nullptr;
  return FMethodes[static_cast<size_t>(indice)].get();
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetInfoMethodeDeNom(std::string_view nom) {
  for (const auto& m : FMethodes)
    if (EgalesSansCasseAscii(m->FNom, nom)) return m.get();
  return nullptr;
}

bool TInfoServiceInvocable::SansParametreSortant(bool strict) {
  for (const auto& m : FMethodes)
    for (int32_t i = 0; i < m->GetNombreParametres(); ++i) {
      const TypeModesParametre modes = m->GetIEmeInfoParametre(i)->FModes;
      if (!modes.Contient(mpSortant)) continue;
      if (!strict && modes.Contient(mpEntrant)) continue;
      return false;
    }
  return true;
}

void TInfoServiceInvocable::SetNombreMethodes(int32_t nombre) {
  if (nombre < 0) nombre = 0;
  while (GetNombreMethodes() > nombre) FMethodes.pop_back();
  while (GetNombreMethodes() < nombre) FMethodes.push_back(std::make_unique<TInfoMethodeServiceInvocable>());
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::AjouterMethode(std::string nom) {
  FMethodes.push_back(std::make_unique<TInfoMethodeServiceInvocable>(std::move(nom)));
  return FMethodes.back().get();
}

void TInfoServiceInvocable::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  formateur->EcrireGuid(FGuid);
  formateur->EcrireString(FNom);
  formateur->EcrireInteger(GetNombreMethodes());
  for (const auto& m : FMethodes) m->Serialiser(formateur, format);
}

void TInfoServiceInvocable::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  formateur->LireGuid(FGuid);
  formateur->LireString(FNom);
  int32_t n = 0;
  formateur->LireInteger(n);
  // A method takes at least 21 bytes.
  if (n < 0 || (formateur->GetFlux() && n > formateur->GetFlux()->Restant() / 21))
    throw EReadError(SerialisateursParametres_RS_ErreurLectureFlux);
  SetNombreMethodes(n);
  for (const auto& m : FMethodes) m->Deserialiser(formateur, format);
}

void TInfoServiceInvocable::SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  Section(formateur, "GuidService", [&] { formateur->EcrireGuid(FGuid); });
  Section(formateur, "NomService", [&] { formateur->EcrireString(FNom); });
  Section(formateur, "Methodes", [&] {
    for (const auto& m : FMethodes) Section(formateur, "Methode", [&] { m->SerialiserPourTrace(formateur, format); });
  });
}

}  // namespace korvo

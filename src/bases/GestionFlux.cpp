#include "bases/GestionFlux.h"

#include <filesystem>
#include <fstream>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/MetaInfo.h"
#include "bases/CheminConfine.h"
#include "bases/FluxNetBase.h"
#include "bases/NetBase.h"
#include "bases/ServiceFichierExterne.h"

namespace korvo {

namespace {

// A count read from the bytes, bounded by what is left.
uint32_t LireNombre(IFormatter* f) {
  uint32_t n = 0;
  f->LireLongWord(n);
  if (n > static_cast<uint64_t>(f->GetFlux()->Restant())) TCustomFormateur::ErreurLecture();
  return n;
}

void EcrireTextes(IFormatter* f, const std::vector<std::string>& textes) {
  f->EcrireLongWord(static_cast<uint32_t>(textes.size()));
  for (const std::string& t : textes) f->EcrireString(t);
}

void LireTextes(IFormatter* f, std::vector<std::string>& textes) {
  textes.assign(LireNombre(f), std::string());
  for (std::string& t : textes) f->LireString(t);
}

std::vector<uint8_t> LireFichierEntier(const std::string& chemin) {
  std::error_code erreur;
  const auto taille = std::filesystem::file_size(chemin, erreur);
  std::ifstream f(chemin, std::ios::binary);
  if (erreur || !f) throw Exception(Format(GestionFlux_RS_FluxIndisponible, {chemin}));
  std::vector<uint8_t> octets(static_cast<size_t>(taille));
  f.read(reinterpret_cast<char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  if (static_cast<size_t>(f.gcount()) != octets.size())
    throw Exception(Format(GestionFlux_RS_FluxIndisponible, {chemin}));
  return octets;
}

}  // namespace

// ---- Descriptions ----

void TInfosFlux::Serialiser(IFormatter* f, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Serialiser(f, format);
  f->EcrireString(Libelle);
}
void TInfosFlux::Deserialiser(IFormatter* f, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Deserialiser(f, format);
  f->LireString(Libelle);
}

void TInfosProductionFluxNetBase::Serialiser(IFormatter* f, TypeClasseFormatSerialisation format) {
  TInfosFlux::Serialiser(f, format);
  f->EcrireLongWord(static_cast<uint32_t>(Empreintes.size()));
  if (!Empreintes.empty()) f->EcrireBuffer(Empreintes.data(), static_cast<int32_t>(Empreintes.size()));
  EcrireTextes(f, NomsExclus);
  f->EcrireLongInt(ArgumentSelection);
}
void TInfosProductionFluxNetBase::Deserialiser(IFormatter* f, TypeClasseFormatSerialisation format) {
  TInfosFlux::Deserialiser(f, format);
  Empreintes.resize(LireNombre(f));
  if (!Empreintes.empty()) f->LireBuffer(Empreintes.data(), static_cast<int32_t>(Empreintes.size()));
  LireTextes(f, NomsExclus);
  f->LireLongInt(ArgumentSelection);
}

void TInfosExploitationFluxNetBase::Serialiser(IFormatter* f, TypeClasseFormatSerialisation format) {
  TInfosFlux::Serialiser(f, format);
  EcrireTextes(f, Textes);
  f->EcrireBoolean(AvecFichiersExternes);
}
void TInfosExploitationFluxNetBase::Deserialiser(IFormatter* f, TypeClasseFormatSerialisation format) {
  TInfosFlux::Deserialiser(f, format);
  LireTextes(f, Textes);
  f->LireBoolean(AvecFichiersExternes);
}

void TInfosFluxParametresUtilisateur::Serialiser(IFormatter* f, TypeClasseFormatSerialisation format) {
  TInfosFlux::Serialiser(f, format);
  f->EcrireByte(Produit);
  f->EcrireBoolean(Impression);
}
void TInfosFluxParametresUtilisateur::Deserialiser(IFormatter* f, TypeClasseFormatSerialisation format) {
  TInfosFlux::Deserialiser(f, format);
  f->LireByte(Produit);
  f->LireBoolean(Impression);
}

void TInfosProductionFluxBaseArchivee::Serialiser(IFormatter* f, TypeClasseFormatSerialisation format) {
  TInfosFlux::Serialiser(f, format);
  f->EcrireBoolean(Speciale);
  f->EcrireString(CheminRelatif);
}
void TInfosProductionFluxBaseArchivee::Deserialiser(IFormatter* f, TypeClasseFormatSerialisation format) {
  TInfosFlux::Deserialiser(f, format);
  f->LireBoolean(Speciale);
  f->LireString(CheminRelatif);
}

// ---- The served base ----

TGestionProductionFluxNetBase::TGestionProductionFluxNetBase(std::function<TNetBase*()> base)
    : FBase(std::move(base)) {}

bool TGestionProductionFluxNetBase::Accepte(TInfosFlux* description, TypeTraitementFlux traitement) {
  return traitement == TF_Production && dynamic_cast<TInfosProductionFluxNetBase*>(description);
}

void TGestionProductionFluxNetBase::Produire(uint32_t, TInfosFlux* description, std::vector<uint8_t>& flux,
                                             bool& brut) {
  auto& infos = dynamic_cast<TInfosProductionFluxNetBase&>(*description);
  TNetBase* base = FBase ? FBase() : nullptr;
  if (!base) throw Exception(Format(GestionFlux_RS_FluxIndisponible, {infos.Libelle}));
  const TypeSelectionDonnees selection{infos.NomsExclus};
  std::vector<uint8_t> reponse;
  bool complet = true;
  if (IGestionSqueletteNetBase* squelette = base->GetGestionSquelette()) {
    squelette->ConstruireFluxReponse(infos.Empreintes, selection, reponse, {}, complet, infos.ArgumentSelection);
  } else {
    TMemoryStream plein;
    if (!EcrireFluxNetBase(*base, selection, infos.ArgumentSelection, plein))
      throw Exception(Format(GestionFlux_RS_FluxIndisponible, {base->GetNomFichier()}));
    reponse = plein.Bytes();
  }
  flux.clear();
  flux.reserve(reponse.size() + 1);
  flux.push_back(complet ? 1 : 0);
  flux.insert(flux.end(), reponse.begin(), reponse.end());
  brut = false;
}

// ---- Users' settings ----

TGestionFluxParametresUtilisateur::TGestionFluxParametresUtilisateur(
    std::function<std::string(uint32_t, uint8_t, bool)> fichier, IManipulationEtatModeExclusif* modeExclusif)
    : FFichier(std::move(fichier)), FModeExclusif(modeExclusif) {}

bool TGestionFluxParametresUtilisateur::Accepte(TInfosFlux* description, TypeTraitementFlux traitement) {
  return traitement == TF_Production && dynamic_cast<TInfosFluxParametresUtilisateur*>(description);
}

void TGestionFluxParametresUtilisateur::Produire(uint32_t connexion, TInfosFlux* description,
                                                 std::vector<uint8_t>& flux, bool& brut) {
  auto& infos = dynamic_cast<TInfosFluxParametresUtilisateur&>(*description);
  const std::string chemin = FFichier ? FFichier(connexion, infos.Produit, infos.Impression) : std::string();
  flux.clear();
  brut = false;
  // A user without settings yet receives an empty stream.
  if (!chemin.empty() && std::filesystem::exists(chemin)) flux = LireFichierEntier(chemin);
}

void TGestionFluxParametresUtilisateur::Suivre(uint32_t connexion, TInfosFlux*) {
  if (FModeExclusif) FModeExclusif->ChangerVerrouModeExclusif(false, GP_Client, connexion);
}

// ---- Archives ----

TGestionFluxBaseArchivee::TGestionFluxBaseArchivee(std::function<std::string(const std::string&)> repertoire)
    : FRepertoire(std::move(repertoire)) {}

bool TGestionFluxBaseArchivee::Accepte(TInfosFlux* description, TypeTraitementFlux traitement) {
  if (dynamic_cast<TInfosFluxBaseArchiveProduit*>(description)) return traitement == TF_Exploitation;
  return traitement == TF_Production && dynamic_cast<TInfosProductionFluxBaseArchivee*>(description);
}

std::string TGestionFluxBaseArchivee::Chemin(TInfosFlux* description) {
  auto& infos = dynamic_cast<TInfosProductionFluxBaseArchivee&>(*description);
  const std::string racine = FRepertoire ? FRepertoire(infos.Speciale ? "ARCHIVESPECIALE" : "ARCHIVAGE") : "";
  if (racine.empty()) throw Exception(Format(GestionFlux_RS_FluxIndisponible, {infos.CheminRelatif}));
  std::filesystem::create_directories(racine);
  return CheminConfine(racine, infos.CheminRelatif);
}

void TGestionFluxBaseArchivee::Produire(uint32_t, TInfosFlux* description, std::vector<uint8_t>& flux, bool& brut) {
  flux = LireFichierEntier(Chemin(description));
  // Archives are compressed already.
  brut = true;
}

void TGestionFluxBaseArchivee::Consommer(uint32_t, TInfosFlux* description, TStream& flux) {
  TServiceFichierExterne::EcrireFichier(Chemin(description), flux);
}

void InitialiserGestionFlux() {
  UneSeuleFois([] {
    DeclarerMetaInfoClasse<TInfosFlux>();
    DeclarerMetaInfoClasse<TInfosProductionFluxNetBase>();
    DeclarerMetaInfoClasse<TInfosExploitationFluxNetBase>();
    DeclarerMetaInfoClasse<TInfosFluxParametresUtilisateur>();
    DeclarerMetaInfoClasse<TInfosProductionFluxBaseArchivee>();
    DeclarerMetaInfoClasse<TInfosFluxBaseArchiveProduit>();
  });
}

}  // namespace korvo

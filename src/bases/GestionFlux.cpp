#include "bases/GestionFlux.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/MetaInfo.h"
#include "bases/CheminConfine.h"
#include "bases/NetBase.h"
#include "bases/NetBaseTrans.h"
#include "bases/ServiceFichierExterne.h"
#include "bases/moteur/FluxNetBase.h"
#include "platform/JournalSysteme.h"
#include "serialisation/BinaryFormatter.h"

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
  if (auto* trans = dynamic_cast<TNetBaseTrans*>(base)) infos.DerniereDiffusion = trans->DerniereDiffusion();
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
  if (FModeExclusif) FModeExclusif->ChangerVerrouModeExclusif(false, GP_Client, static_cast<int32_t>(connexion));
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

// ---- Received bases ----

namespace {

void EcrireBloc(IFormatter& f, const uint8_t* octets, size_t taille) {
  if (taille > static_cast<size_t>(INT32_MAX)) TCustomFormateur::ErreurLecture();
  f.EcrireLongWord(static_cast<uint32_t>(taille));
  if (taille) f.EcrireBuffer(octets, static_cast<int32_t>(taille));
}

}  // namespace

void EcrirePartieFichiersExternes(const TypePartieFichiersExternes& partie, TStream& cible) {
  TBinaryFormatterWithSize f(&TEncodage::UTF8(), false, &cible);
  f.SetAvecExceptions(true);
  f.EcrireLongInt(static_cast<int32_t>(partie.Suppressions.size()));
  for (const auto& s : partie.Suppressions) {
    f.EcrireLongWord(s.Genre);
    f.EcrireString(s.CheminRelatif);
  }
  f.EcrireLongInt(static_cast<int32_t>(partie.Creations.size()));
  for (const auto& c : partie.Creations) {
    f.EcrireLongWord(c.Genre);
    f.EcrireString(c.CheminRelatif);
    EcrireBloc(f, c.Contenu.data(), c.Contenu.size());
  }
}

void LirePartieFichiersExternes(const uint8_t* octets, size_t taille, TypePartieFichiersExternes& lus) {
  lus = {};
  TBytesStream flux(std::vector<uint8_t>(octets, octets + taille));
  TBinaryFormatterWithSize f(&TEncodage::UTF8(), false, &flux);
  f.SetAvecExceptions(true);
  int32_t n = 0;
  f.LireLongInt(n);
  for (int32_t i = 0; i < n; ++i) {
    TypePartieFichiersExternes::TFichier s;
    f.LireLongWord(s.Genre);
    f.LireString(s.CheminRelatif);
    lus.Suppressions.push_back(std::move(s));
  }
  f.LireLongInt(n);
  for (int32_t i = 0; i < n; ++i) {
    TypePartieFichiersExternes::TFichier c;
    f.LireLongWord(c.Genre);
    f.LireString(c.CheminRelatif);
    c.Contenu.resize(LireNombre(&f));
    if (!c.Contenu.empty()) f.LireBuffer(c.Contenu.data(), static_cast<int32_t>(c.Contenu.size()));
    lus.Creations.push_back(std::move(c));
  }
}

void EcrireFluxBaseEnvoyee(std::string_view nomFichier, const std::vector<uint8_t>& image,
                           const TypePartieFichiersExternes* fichiersExternes, TStream& cible) {
  TUtilitairesSqueletteNetFichier::EcrireFluxComplet(nomFichier, image.data(), static_cast<int64_t>(image.size()),
                                                     cible);
  if (!fichiersExternes) return;
  TMemoryStream partie;
  EcrirePartieFichiersExternes(*fichiersExternes, partie);
  const std::vector<uint8_t> octets = partie.Bytes();
  if (octets.size() > static_cast<size_t>(INT32_MAX)) TCustomFormateur::ErreurLecture();
  // A sized block as the full stream writes the image: the size, then the bytes, without value headers.
  TBinaryFormatterWithSize f(&TEncodage::UTF8(), false, &cible);
  f.SetAvecExceptions(true);
  const auto n = static_cast<uint32_t>(octets.size());
  f.EcrireOctets(&n, 4);
  if (n) f.EcrireOctets(octets.data(), static_cast<int32_t>(n));
}

TGestionExploitationFluxNetBase::TGestionExploitationFluxNetBase(TDependances dependances)
    : FDependances(std::move(dependances)), FModeExclusif(FDependances.ModeExclusif) {}

bool TGestionExploitationFluxNetBase::Accepte(TInfosFlux* description, TypeTraitementFlux traitement) {
  return traitement == TF_Exploitation && dynamic_cast<TInfosExploitationFluxNetBase*>(description);
}

void TGestionExploitationFluxNetBase::Consommer(uint32_t connexion, TInfosFlux* description, TStream& flux) {
  if (!FDependances.Autorise || !FDependances.Autorise(connexion))
    throw Exception(Format(GestionFlux_RS_EnvoiBaseRefuse, {std::to_string(connexion)}));
  TNetBase* base = Base();
  if (!base) throw Exception(Format(GestionFlux_RS_FluxIndisponible, {description->Libelle}));
  std::vector<uint8_t> octets(static_cast<size_t>(flux.GetSize()));
  flux.SetPosition(0);
  if (!octets.empty()) flux.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  std::string nom;
  std::vector<uint8_t> image;
  size_t lus = 0;
  try {
    if (!TUtilitairesSqueletteNetFichier::LireFluxComplet(octets.data(), octets.size(), nom, image, &lus))
      throw Exception(LireChaine(GestionFlux_RS_BaseRecueIllisible));
    // A base read with errors would replace the served file once saved: it is refused like an unreadable one.
    TRef<IResultat> erreurs = base->LireBaseDepuisOctets(image);
    if (erreurs && erreurs->EstErreur()) throw EResultat(erreurs);
  } catch (const std::exception& e) {
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Erreur,
                                     std::string("ERR: Base reçue du client en erreur => déconnexion ") + e.what());
    if (FDependances.Deconnecter) FDependances.Deconnecter(connexion);
    // The served base as its own file holds it; a file that cannot be read again is said.
    std::optional<std::string> relecture;
    try {
      if (TRef<IResultat> erreurs = base->RelireDepuisSesFichiers(); erreurs && erreurs->EstErreur())
        relecture = erreurs->GetTexte();
    } catch (const std::exception& erreur) {
      relecture = erreur.what();
    }
    if (relecture)
      plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Erreur,
                                       "ERR: La base servie n'a pas pu être relue de son fichier " + *relecture);
    throw;
  }
  auto* infos = dynamic_cast<TInfosExploitationFluxNetBase*>(description);
  if (!infos || !infos->AvecFichiersExternes) return;
  try {
    const size_t reste = octets.size() - lus;
    uint32_t taille = 0;
    if (reste < 4) throw Exception(LireChaine(GestionFlux_RS_BaseRecueIllisible));
    std::memcpy(&taille, octets.data() + lus, 4);
    if (taille > reste - 4) throw Exception(LireChaine(GestionFlux_RS_BaseRecueIllisible));
    AppliquerFichiersExternes(*base, octets.data() + lus + 4, taille);
  } catch (const std::exception& e) {
    plateforme::EcrireJournalSysteme(
        plateforme::TNiveauJournalSysteme::Erreur,
        std::string("ERR: Problème à la réception des fichiers externes du client ") + e.what());
  }
}

void TGestionExploitationFluxNetBase::Suivre(uint32_t connexion, TInfosFlux* description) {
  TGestionFlux::Suivre(connexion, description);
  if (FModeExclusif) FModeExclusif->SetModificationsValidees(true);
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

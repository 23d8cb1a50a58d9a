#include "Librairies/ReseauKorvo/TransfertFlux.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/MetaInfo.h"
#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"
#include "Librairies/ReseauKorvo/KvServeur.h"
#include "bases/moteur/SqueletteNetFichier.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

template <class... A>
[[noreturn]] void Refuser(const TChaineRessource& texte, const A&... valeurs) {
  throw EExceptionReseauRefus(Format(texte, {valeurs...}));
}

void EcrireInfos(IFormatter* f, const TypeInfosTransfertFlux& i) {
  f->EcrireLongWord(i.Ident);
  f->EcrireInt64(i.Taille);
  f->EcrireBoolean(i.Brut);
  f->EcrireBuffer(i.Sha256.data(), static_cast<int32_t>(i.Sha256.size()));
}

void LireInfos(IFormatter* f, TypeInfosTransfertFlux& i) {
  f->LireLongWord(i.Ident);
  f->LireInt64(i.Taille);
  f->LireBoolean(i.Brut);
  f->LireBuffer(i.Sha256.data(), static_cast<int32_t>(i.Sha256.size()));
}

void EcrireOctets(IFormatter* f, const std::vector<uint8_t>& octets) {
  f->EcrireLongInt(static_cast<int32_t>(octets.size()));
  if (!octets.empty()) f->EcrireBuffer(octets.data(), static_cast<int32_t>(octets.size()));
}

void LireOctets(IFormatter* f, std::vector<uint8_t>& octets) {
  int32_t n = 0;
  f->LireLongInt(n);
  if (n < 0 || n > kTailleMorceauFlux || n > f->GetFlux()->Restant()) TCustomFormateur::ErreurLecture();
  octets.resize(static_cast<size_t>(n));
  if (n) f->LireBuffer(octets.data(), n);
}

void LireDescription(IFormatter* f, TProprio<TInfosFlux>& description) {
  TObjet* objet = f->LireObjet(TFSTout::Format(), TInfosFlux::ClasseStatique());
  description.reset(dynamic_cast<TInfosFlux*>(objet));
  if (!description) {
    delete objet;
    TCustomFormateur::ErreurLecture();
  }
}

std::vector<uint8_t> Compresser(const std::vector<uint8_t>& octets) {
  uLongf taille = compressBound(static_cast<uLong>(octets.size()));
  std::vector<uint8_t> sortie(taille);
  if (compress2(sortie.data(), &taille, octets.data(), static_cast<uLong>(octets.size()), Z_BEST_SPEED) != Z_OK)
    throw EExceptionReseau("Compression du flux impossible");
  sortie.resize(taille);
  return sortie;
}

// Inflates `source` (from its start) into `cible`, at most kTailleMaxFlux bytes; false on a malformed stream.
bool Decompresser(TStream& source, TStream& cible) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  std::vector<uint8_t> entree(1 << 16), sortie(1 << 16);
  int64_t produit = 0;
  int etat = Z_OK;
  source.SetPosition(0);
  while (etat != Z_STREAM_END) {
    if (z.avail_in == 0) {
      const int64_t lus = source.Read(entree.data(), static_cast<int64_t>(entree.size()));
      if (lus <= 0) break;
      z.next_in = entree.data();
      z.avail_in = static_cast<uInt>(lus);
    }
    z.next_out = sortie.data();
    z.avail_out = static_cast<uInt>(sortie.size());
    etat = inflate(&z, Z_NO_FLUSH);
    if (etat != Z_OK && etat != Z_STREAM_END) break;
    const size_t n = sortie.size() - z.avail_out;
    produit += static_cast<int64_t>(n);
    if (produit > kTailleMaxFlux) break;
    cible.WriteBuffer(sortie.data(), static_cast<int64_t>(n));
  }
  const bool entier = etat == Z_STREAM_END && z.avail_in == 0 && source.Restant() == 0;
  inflateEnd(&z);
  cible.SetPosition(0);
  return entier;
}

std::vector<uint8_t> Decompresser(const std::vector<uint8_t>& octets) {
  TMemoryStream source, cible;
  if (!octets.empty()) source.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  if (!Decompresser(source, cible)) throw EExceptionReseau(Format(TransfertFlux_RS_FluxIncomplet, {"zlib"}));
  return cible.Bytes();
}

TypeEmpreinteSha256 EmpreinteFichier(const std::string& chemin) {
  TFileStream flux(chemin, TModeFichier::Lecture);
  TypeEmpreinteSha256 empreinte{};
  CalculerEmpreinteFlux(CALG_SHA_256, flux, empreinte.size(), empreinte.data());
  return empreinte;
}

// A copy of a description through its own form.
TProprio<TInfosFlux> Copie(TInfosFlux* description) {
  TMemoryStream flux;
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  f.EcrireObjet(description, TFSTout::Format());
  flux.SetPosition(0);
  TProprio<TInfosFlux> copie;
  LireDescription(&f, copie);
  return copie;
}

template <class T>
TProprio<T> Ordre(IInterlocuteur* serveur) {
  return TProprio<T>(Creer<T>(serveur));
}

void EnvoyerSynchrone(TOrdreReseau& ordre) {
  TRef<IResultat> resultat;
  ordre.Envoyer(TComportementSynchrone::Comportement(), 0, resultat);
  if (resultat && resultat->EstErreur()) throw EResultat(resultat);
}

}  // namespace

// ---- Orders ----

void TCommandeDemanderInfosFlux::Executer() {
  Infos = GetGestionnaireTransfertFluxServeur()->DemanderInfos(GetIdentifiantConnexion(), Description.get());
}
void TCommandeDemanderInfosFlux::SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserRequete(f, format);
  f->EcrireObjet(Description.get(), TFSTout::Format());
}
void TCommandeDemanderInfosFlux::DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserRequete(f, format);
  LireDescription(f, Description);
}
void TCommandeDemanderInfosFlux::SerialiserReponse(IFormatter* f, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserReponse(f, format);
  EcrireInfos(f, Infos);
  if (Infos.DerniereDiffusion) f->EcrireInt64(static_cast<int64_t>(*Infos.DerniereDiffusion));
}
void TCommandeDemanderInfosFlux::DeserialiserReponse(IFormatter* f, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserReponse(f, format);
  LireInfos(f, Infos);
  Infos.DerniereDiffusion.reset();
  if (f->GetFlux()->Restant() >= 8) {
    int64_t derniere = 0;
    f->LireInt64(derniere);
    Infos.DerniereDiffusion = static_cast<uint64_t>(derniere);
  }
}

void TCommandeDemanderFlux::Executer() {
  GetGestionnaireTransfertFluxServeur()->LireMorceau(GetIdentifiantConnexion(), Ident, Position, Octets);
}
void TCommandeDemanderFlux::SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserRequete(f, format);
  f->EcrireLongWord(Ident);
  f->EcrireInt64(Position);
}
void TCommandeDemanderFlux::DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserRequete(f, format);
  f->LireLongWord(Ident);
  f->LireInt64(Position);
}
void TCommandeDemanderFlux::SerialiserReponse(IFormatter* f, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserReponse(f, format);
  EcrireOctets(f, Octets);
}
void TCommandeDemanderFlux::DeserialiserReponse(IFormatter* f, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserReponse(f, format);
  LireOctets(f, Octets);
}

void TCommandeEnvoyerInfosFlux::Executer() {
  Infos.Ident =
      GetGestionnaireTransfertFluxServeur()->AnnoncerReception(GetIdentifiantConnexion(), Description.get(), Infos);
}
void TCommandeEnvoyerInfosFlux::SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserRequete(f, format);
  f->EcrireObjet(Description.get(), TFSTout::Format());
  EcrireInfos(f, Infos);
}
void TCommandeEnvoyerInfosFlux::DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserRequete(f, format);
  LireDescription(f, Description);
  LireInfos(f, Infos);
}
void TCommandeEnvoyerInfosFlux::SerialiserReponse(IFormatter* f, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserReponse(f, format);
  f->EcrireLongWord(Infos.Ident);
}
void TCommandeEnvoyerInfosFlux::DeserialiserReponse(IFormatter* f, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserReponse(f, format);
  f->LireLongWord(Infos.Ident);
}

void TCommandeEnvoyerFlux::Executer() {
  GetGestionnaireTransfertFluxServeur()->EcrireMorceau(GetIdentifiantConnexion(), Ident, Position, Octets);
}
void TCommandeEnvoyerFlux::SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserRequete(f, format);
  f->EcrireLongWord(Ident);
  f->EcrireInt64(Position);
  EcrireOctets(f, Octets);
}
void TCommandeEnvoyerFlux::DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserRequete(f, format);
  f->LireLongWord(Ident);
  f->LireInt64(Position);
  LireOctets(f, Octets);
}

void TCommandeSignalerTransfertFluxTermine::Executer() {
  GetGestionnaireTransfertFluxServeur()->Terminer(GetIdentifiantConnexion(), Ident, Reception);
}
void TCommandeSignalerTransfertFluxTermine::SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserRequete(f, format);
  f->EcrireLongWord(Ident);
  f->EcrireBoolean(Reception);
}
void TCommandeSignalerTransfertFluxTermine::DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserRequete(f, format);
  f->LireLongWord(Ident);
  f->LireBoolean(Reception);
}

// ---- Manager ----

TGestionnaireTransfertFluxServeur::TGestionnaireTransfertFluxServeur(TKvServeur* serveur, fs::path dossierSpool,
                                                                     bool libererAZero)
    : TObjetInterfacable(libererAZero), FServeur(serveur), FDossierSpool(std::move(dossierSpool)) {
  InitialiserTransfertFlux();
  if (FServeur)
    FServeur->GetEvenementChangementsClientsConnectes()->Ajouter(
        TMethode<TGestionnaireEvenement<TEvenementChangementsClientsConnectes>>(
            this, &TGestionnaireTransfertFluxServeur::SurChangementClients));
}

TGestionnaireTransfertFluxServeur::~TGestionnaireTransfertFluxServeur() {
  if (FServeur)
    FServeur->GetEvenementChangementsClientsConnectes()->Enlever(
        TMethode<TGestionnaireEvenement<TEvenementChangementsClientsConnectes>>(
            this, &TGestionnaireTransfertFluxServeur::SurChangementClients));
  for (auto& [connexion, reception] : FReceptions) Fermer(reception);
}

void TGestionnaireTransfertFluxServeur::SurChangementClients(const TEvenementChangementsClientsConnectes& e) {
  if (e.AChangement != GCCC_Suppression) return;
  for (const auto& infos : e.AInfosConnexions) AbandonnerConnexion(infos.IdentConnexion);
}

void TGestionnaireTransfertFluxServeur::AjouterGestionFlux(TGestionFlux* gestion) { FGestions.emplace_back(gestion); }

TGestionFlux* TGestionnaireTransfertFluxServeur::Gestionnaire(TInfosFlux* description, TypeTraitementFlux traitement) {
  if (description)
    for (const auto& g : FGestions)
      if (g->Accepte(description, traitement)) return g.get();
  Refuser(TransfertFlux_RS_AucunGestionnaire, description ? std::string(description->NomClasse()) : "NIL");
}

void TGestionnaireTransfertFluxServeur::Progression(uint32_t connexion, int64_t total, int64_t fait) {
  if (FServeur) FServeur->CoteTcp().DefinirInfosEmissionFichier(connexion, {total, fait});
}

TypeInfosTransfertFlux TGestionnaireTransfertFluxServeur::DemanderInfos(uint32_t connexion, TInfosFlux* description) {
  if (FEmissions.count(connexion)) Refuser(TransfertFlux_RS_TransfertEnCours);
  TGestionFlux* gestion = Gestionnaire(description, TF_Production);
  std::vector<uint8_t> octets;
  bool brut = false;
  gestion->Produire(connexion, description, octets, brut);
  if (!brut) octets = Compresser(octets);
  if (static_cast<int64_t>(octets.size()) > kTailleMaxFlux)
    Refuser(TransfertFlux_RS_TailleExcessive, std::to_string(octets.size()), std::to_string(kTailleMaxFlux));
  TEmission& e = FEmissions[connexion];
  e.Ident = ++FDernierIdent;
  e.Octets = std::move(octets);
  e.Gestion = TRef<TGestionFlux>(gestion);
  TypeInfosTransfertFlux infos;
  infos.Ident = e.Ident;
  infos.Taille = static_cast<int64_t>(e.Octets.size());
  infos.Brut = brut;
  infos.Sha256 = CalculerEmpreinteSha256(e.Octets.data(), e.Octets.size());
  infos.DerniereDiffusion = description->DerniereDiffusion;
  // The description stays with the transfer for the follow-up.
  e.Description = Copie(description);
  Progression(connexion, infos.Taille, 0);
  return infos;
}

void TGestionnaireTransfertFluxServeur::LireMorceau(uint32_t connexion, uint32_t ident, int64_t position,
                                                    std::vector<uint8_t>& octets) {
  auto it = FEmissions.find(connexion);
  if (it == FEmissions.end() || it->second.Ident != ident)
    Refuser(TransfertFlux_RS_TransfertInconnu, std::to_string(ident));
  TEmission& e = it->second;
  const auto taille = static_cast<int64_t>(e.Octets.size());
  if (position < 0 || position > taille)
    Refuser(TransfertFlux_RS_PositionIncorrecte, std::to_string(position), std::to_string(e.Emis));
  const int64_t n = std::min<int64_t>(kTailleMorceauFlux, taille - position);
  octets.assign(e.Octets.begin() + position, e.Octets.begin() + position + n);
  e.Emis = std::max(e.Emis, position + n);
  Progression(connexion, taille, e.Emis);
}

uint32_t TGestionnaireTransfertFluxServeur::AnnoncerReception(uint32_t connexion, TInfosFlux* description,
                                                              const TypeInfosTransfertFlux& infos) {
  if (FReceptions.count(connexion)) Refuser(TransfertFlux_RS_TransfertEnCours);
  if (infos.Taille < 0 || infos.Taille > kTailleMaxFlux)
    Refuser(TransfertFlux_RS_TailleExcessive, std::to_string(infos.Taille), std::to_string(kTailleMaxFlux));
  TGestionFlux* gestion = Gestionnaire(description, TF_Exploitation);
  std::error_code erreur;
  fs::create_directories(FDossierSpool, erreur);
  std::string modele = (FDossierSpool / "flux-XXXXXX.spool").string();
  const int fd = ::mkstemps(modele.data(), 6);
  if (fd < 0) throw EExceptionReseau(Format(TransfertFlux_RS_FluxIncomplet, {modele}));
  TReception& r = FReceptions[connexion];
  r.Infos = infos;
  r.Infos.Ident = ++FDernierIdent;
  r.Gestion = TRef<TGestionFlux>(gestion);
  r.Spool = modele;
  r.Descripteur = fd;
  r.Description = Copie(description);
  Progression(connexion, infos.Taille, 0);
  return r.Infos.Ident;
}

void TGestionnaireTransfertFluxServeur::EcrireMorceau(uint32_t connexion, uint32_t ident, int64_t position,
                                                      const std::vector<uint8_t>& octets) {
  auto it = FReceptions.find(connexion);
  if (it == FReceptions.end() || it->second.Infos.Ident != ident)
    Refuser(TransfertFlux_RS_TransfertInconnu, std::to_string(ident));
  TReception& r = it->second;
  if (position != r.Recu)
    Refuser(TransfertFlux_RS_PositionIncorrecte, std::to_string(position), std::to_string(r.Recu));
  if (static_cast<int64_t>(octets.size()) > r.Infos.Taille - r.Recu)
    Refuser(TransfertFlux_RS_TailleExcessive, std::to_string(r.Recu + static_cast<int64_t>(octets.size())),
            std::to_string(r.Infos.Taille));
  for (size_t fait = 0; fait < octets.size();) {
    const ssize_t n = ::write(r.Descripteur, octets.data() + fait, octets.size() - fait);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Fermer(r);
      FReceptions.erase(it);
      throw EExceptionReseau(Format(TransfertFlux_RS_FluxIncomplet, {"écriture"}));
    }
    fait += static_cast<size_t>(n);
  }
  r.Recu += static_cast<int64_t>(octets.size());
  Progression(connexion, r.Infos.Taille, r.Recu);
}

void TGestionnaireTransfertFluxServeur::Fermer(TReception& r) {
  if (r.Descripteur >= 0) ::close(r.Descripteur);
  r.Descripteur = -1;
  std::error_code erreur;
  if (!r.Spool.empty()) fs::remove(r.Spool, erreur);
  if (!r.Spool.empty()) fs::remove(r.Spool + ".inflate", erreur);
}

void TGestionnaireTransfertFluxServeur::Terminer(uint32_t connexion, uint32_t ident, bool reception) {
  if (!reception) {
    auto it = FEmissions.find(connexion);
    if (it == FEmissions.end() || it->second.Ident != ident)
      Refuser(TransfertFlux_RS_TransfertInconnu, std::to_string(ident));
    TEmission e = std::move(it->second);
    FEmissions.erase(it);
    Progression(connexion, 0, 0);
    // Delivered whole: the handler's follow-up.
    if (e.Emis == static_cast<int64_t>(e.Octets.size())) e.Gestion->Suivre(connexion, e.Description.get());
    return;
  }
  auto it = FReceptions.find(connexion);
  if (it == FReceptions.end() || it->second.Infos.Ident != ident)
    Refuser(TransfertFlux_RS_TransfertInconnu, std::to_string(ident));
  TReception r = std::move(it->second);
  FReceptions.erase(it);
  Progression(connexion, 0, 0);
  struct TNettoyage {
    TGestionnaireTransfertFluxServeur* Gestionnaire;
    TReception& Reception;
    ~TNettoyage() { Gestionnaire->Fermer(Reception); }
  } nettoyage{this, r};
  ::close(r.Descripteur);
  r.Descripteur = -1;
  if (r.Recu != r.Infos.Taille)
    Refuser(TransfertFlux_RS_FluxIncomplet, std::to_string(r.Recu) + "/" + std::to_string(r.Infos.Taille));
  if (!EmpreintesSha256Egales(EmpreinteFichier(r.Spool), r.Infos.Sha256))
    Refuser(TransfertFlux_RS_FluxIncomplet, "SHA-256");
  if (r.Infos.Brut) {
    TFileStream flux(r.Spool, TModeFichier::Lecture);
    r.Gestion->Consommer(connexion, r.Description.get(), flux);
  } else {
    TFileStream source(r.Spool, TModeFichier::Lecture);
    TFileStream cible(r.Spool + ".inflate", TModeFichier::Creation);
    if (!Decompresser(source, cible)) Refuser(TransfertFlux_RS_FluxIncomplet, "zlib");
    r.Gestion->Consommer(connexion, r.Description.get(), cible);
  }
  r.Gestion->Suivre(connexion, r.Description.get());
}

void TGestionnaireTransfertFluxServeur::AbandonnerConnexion(uint32_t connexion) {
  FEmissions.erase(connexion);
  auto it = FReceptions.find(connexion);
  if (it == FReceptions.end()) return;
  Fermer(it->second);
  FReceptions.erase(it);
}

// ---- Client side ----

std::vector<uint8_t> TelechargerFlux(IInterlocuteur* serveur, TInfosFlux* description,
                                     const std::function<void(int64_t, int64_t)>& progression) {
  auto demande = Ordre<TCommandeDemanderInfosFlux>(serveur);
  demande->Description = Copie(description);
  EnvoyerSynchrone(*demande);
  const TypeInfosTransfertFlux infos = demande->Infos;
  description->DerniereDiffusion = infos.DerniereDiffusion;
  if (infos.Taille < 0 || infos.Taille > kTailleMaxFlux)
    throw EExceptionReseau(
        Format(TransfertFlux_RS_TailleExcessive, {std::to_string(infos.Taille), std::to_string(kTailleMaxFlux)}));
  std::vector<uint8_t> octets;
  octets.reserve(static_cast<size_t>(infos.Taille));
  while (static_cast<int64_t>(octets.size()) < infos.Taille) {
    auto morceau = Ordre<TCommandeDemanderFlux>(serveur);
    morceau->Ident = infos.Ident;
    morceau->Position = static_cast<int64_t>(octets.size());
    EnvoyerSynchrone(*morceau);
    if (morceau->Octets.empty() ||
        static_cast<int64_t>(morceau->Octets.size()) > infos.Taille - static_cast<int64_t>(octets.size()))
      throw EExceptionReseau(Format(TransfertFlux_RS_FluxIncomplet, {"taille"}));
    octets.insert(octets.end(), morceau->Octets.begin(), morceau->Octets.end());
    if (progression) progression(static_cast<int64_t>(octets.size()), infos.Taille);
  }
  if (!EmpreintesSha256Egales(CalculerEmpreinteSha256(octets.data(), octets.size()), infos.Sha256))
    throw EExceptionReseau(Format(TransfertFlux_RS_FluxIncomplet, {"SHA-256"}));
  auto fin = Ordre<TCommandeSignalerTransfertFluxTermine>(serveur);
  fin->Ident = infos.Ident;
  EnvoyerSynchrone(*fin);
  return infos.Brut ? octets : Decompresser(octets);
}

void EnvoyerFlux(IInterlocuteur* serveur, TInfosFlux* description, const std::vector<uint8_t>& octets, bool brut,
                 const std::function<void(int64_t, int64_t)>& progression) {
  const std::vector<uint8_t> envoyes = brut ? octets : Compresser(octets);
  auto annonce = Ordre<TCommandeEnvoyerInfosFlux>(serveur);
  annonce->Description = Copie(description);
  annonce->Infos.Taille = static_cast<int64_t>(envoyes.size());
  annonce->Infos.Brut = brut;
  annonce->Infos.Sha256 = CalculerEmpreinteSha256(envoyes.data(), envoyes.size());
  EnvoyerSynchrone(*annonce);
  const uint32_t ident = annonce->Infos.Ident;
  for (size_t fait = 0; fait < envoyes.size();) {
    const size_t n = std::min<size_t>(kTailleMorceauFlux, envoyes.size() - fait);
    auto morceau = Ordre<TCommandeEnvoyerFlux>(serveur);
    morceau->Ident = ident;
    morceau->Position = static_cast<int64_t>(fait);
    morceau->Octets.assign(envoyes.begin() + static_cast<std::ptrdiff_t>(fait),
                           envoyes.begin() + static_cast<std::ptrdiff_t>(fait + n));
    EnvoyerSynchrone(*morceau);
    fait += n;
    if (progression) progression(static_cast<int64_t>(fait), static_cast<int64_t>(envoyes.size()));
  }
  auto fin = Ordre<TCommandeSignalerTransfertFluxTermine>(serveur);
  fin->Ident = ident;
  fin->Reception = true;
  EnvoyerSynchrone(*fin);
}

std::vector<uint8_t> TelechargerBase(IInterlocuteur* serveur, const std::vector<uint8_t>& copie,
                                     const std::vector<std::string>& nomsExclus, std::string& nomFichier,
                                     const std::function<void(int64_t, int64_t)>& progression,
                                     std::optional<uint64_t>* derniereDiffusion) {
  TProprio<TInfosProductionFluxNetBase> description(Creer<TInfosProductionFluxNetBase>());
  description->NomsExclus = nomsExclus;
  if (!copie.empty()) {
    TBytesStream flux(copie);
    TRef<IDecoupeurDonneesBrutes> decoupeur(CreerRef<TDecoupeurDonneesBrutesStandard>());
    if (auto squelette = TUtilitairesSqueletteNetFichier::SqueletteDImage(flux, decoupeur.get()))
      description->Empreintes = TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*squelette);
  }
  for (;;) {
    const std::vector<uint8_t> recu = TelechargerFlux(serveur, description.get(), progression);
    if (derniereDiffusion) *derniereDiffusion = description->DerniereDiffusion;
    if (recu.empty()) throw EExceptionReseau(Format(TransfertFlux_RS_FluxIncomplet, {"vide"}));
    std::vector<uint8_t> image;
    std::string raison;
    if (recu[0] == 1) {
      if (!TUtilitairesSqueletteNetFichier::LireFluxComplet(recu.data() + 1, recu.size() - 1, nomFichier, image))
        throw EExceptionReseau(Format(TransfertFlux_RS_FluxIncomplet, {"flux complet"}));
      return image;
    }
    if (description->Empreintes.empty())
      throw EExceptionReseau(Format(TransfertFlux_RS_FluxIncomplet, {"flux minimal sans copie"}));
    if (TUtilitairesSqueletteNetFichier::EcrireDepuisSquelette(recu.data() + 1, recu.size() - 1, copie, image,
                                                               nomFichier, raison))
      return image;
    // The copy cannot rebuild the image: the full stream.
    description->Empreintes.clear();
  }
}

void InitialiserTransfertFlux() {
  UneSeuleFois([] {
    InitialiserGestionFlux();
    DeclarerMetaInfoClasse<TCommandeDemanderInfosFlux>();
    DeclarerMetaInfoClasse<TCommandeDemanderFlux>();
    DeclarerMetaInfoClasse<TCommandeEnvoyerInfosFlux>();
    DeclarerMetaInfoClasse<TCommandeEnvoyerFlux>();
    DeclarerMetaInfoClasse<TCommandeSignalerTransfertFluxTermine>();
    // Under the flags a server declares, a transfer goes on whatever the exclusive mode.
    DeclarerOptionsModeExclusif(std::string(TCommandeDemanderInfosFlux::ClasseStatique()->Nom), 0);
    DeclarerOptionsModeExclusif(std::string(TCommandeDemanderFlux::ClasseStatique()->Nom), 0);
    DeclarerOptionsModeExclusif(std::string(TCommandeEnvoyerInfosFlux::ClasseStatique()->Nom), 0);
    DeclarerOptionsModeExclusif(std::string(TCommandeEnvoyerFlux::ClasseStatique()->Nom), 0);
    DeclarerOptionsModeExclusif(std::string(TCommandeSignalerTransfertFluxTermine::ClasseStatique()->Nom), 0);
  });
}

}  // namespace korvo

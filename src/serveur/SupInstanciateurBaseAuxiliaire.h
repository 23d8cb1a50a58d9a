// TInstanciateurBaseAuxiliaire: the instanciator of the planning-base files the data server reads beside the served
// base (identity cards, listings of backups and archives). A lighter sibling of TInstanciateurBaseServeur: the file is
// opened read-only and shared, the base gets only its local services and is never published (no change tracking,
// skeleton, broadcast, journals, tasks or caches). LireBaseAuxiliaire reads a file with one.
//
// Threads: main thread only, like the bases it builds. IGestionUtilisateurConnecte is fetched from the extension
// registry when registered, and so is the verification factory of FabriquesBaseServie.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bases/InstanciateurBase.h"

namespace korvo {

class TInstanciateurBaseAuxiliaire : public TCustomInstanciateurBase {
  KORVO_CLASSE(TInstanciateurBaseAuxiliaire, TCustomInstanciateurBase)
 public:
  // Publishing registers nothing (the base option off).
  TInstanciateurBaseAuxiliaire() : TCustomInstanciateurBase(false) {}

  // ---- IInstanciateurBase ----
  // The planning base and its stored base of the rank (compaction, silent lock handler, external-file
  // configuration), then their local services.
  void CreerObjetsBase(int32_t rang, std::unique_ptr<TBaseXi>& baseXi, TProprio<TNetBase>& netBase) override;

  // ---- IPersonnalisationNetBase ----
  // The planning base's local services become the stored base's local proxy list; nothing is published.
  void InitialiserBaseCreee(TNetBase* base) override;
  std::unique_ptr<TListeNetFormatterClass> CreerListeFormatterClass() override;
  // The verification factory's verifier, its verification-needed flag left set (nil without a factory).
  TRef<IVerificateurNetBase> CreerVerificateur(TBaseXi* baseXi) override;
  // The verification factory's repairs in report-only mode, whatever the file's format (none without a factory).
  std::vector<std::unique_ptr<TListePatcheursNetBase>> GetPatcheurs(TNetBase* base) override;
  // Read-only and shared: a file another process holds open can still be read.
  std::vector<TypeModeOuvertureFichier> GetModesOuvertureFichier() override { return {GOF_LectureSeule}; }

 protected:
  TProprio<TNetBase> CreerNetBase(int32_t rang) override { return nullptr; }
};

// A base file read with an auxiliary instanciator; the stored base is freed before its planning base.
struct TBaseAuxiliaire {
  TBaseAuxiliaire() = default;
  TBaseAuxiliaire(const TBaseAuxiliaire&) = delete;
  TBaseAuxiliaire& operator=(const TBaseAuxiliaire&) = delete;
  ~TBaseAuxiliaire();

  std::unique_ptr<TBaseXi> BaseXi;
  TProprio<TNetBase> NetBase;
};

// The bases of the instanciator at a rank outside the list of loaded bases, nothing read.
std::unique_ptr<TBaseAuxiliaire> CreerBaseAuxiliaire(IInstanciateurBase& instanciateur);
// Reads the file read-only through the instanciator (a rank outside the list of loaded bases); the reading's errors go
// to `erreurs` when given. A failure that stops the reading raises the storage exception.
std::unique_ptr<TBaseAuxiliaire> LireBaseAuxiliaire(IInstanciateurBase& instanciateur, const std::string& chemin,
                                                    TRef<IResultat>* erreurs = nullptr);

}  // namespace korvo

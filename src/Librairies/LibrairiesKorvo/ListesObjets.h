// TListeObjets and TListeInterfaces: the object list (owning its objects or not) and the counted interface
// list that data stores and services hold their items in.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TListeObjets : public TObjet {
  KORVO_CLASSE(TListeObjets, TObjet)
 public:
  explicit TListeObjets(bool possede = true) : FPossede(possede) {}
  ~TListeObjets() override { Vider(); }
  TListeObjets(const TListeObjets&) = delete;
  TListeObjets& operator=(const TListeObjets&) = delete;

  int32_t Add(TObjet* objet);
  int32_t IndexOf(const TObjet* objet) const;
  // Takes the object out without freeing it; false when absent.
  bool Extraire(const TObjet* objet);
  // Frees the objects when the list owns them.
  void Vider();
  int32_t Count() const { return static_cast<int32_t>(FObjets.size()); }
  TObjet* operator[](int32_t i) const { return FObjets.at(static_cast<size_t>(i)); }
  const std::vector<TObjet*>& Elements() const { return FObjets; }
  bool Possede() const { return FPossede; }
  void SetPossede(bool possede) { FPossede = possede; }

 private:
  std::vector<TObjet*> FObjets;
  bool FPossede;
};

class TListeInterfaces : public TObjet {
  KORVO_CLASSE(TListeInterfaces, TObjet)
 public:
  int32_t Add(TRef<IInterface> interface);
  // Compares identities: every interface of an object converts to the object's one IInterface.
  int32_t IndexOf(IInterface* interface) const;
  bool Remove(IInterface* interface);
  void Vider() { FInterfaces.clear(); }
  int32_t Count() const { return static_cast<int32_t>(FInterfaces.size()); }
  const TRef<IInterface>& operator[](int32_t i) const { return FInterfaces.at(static_cast<size_t>(i)); }
  const std::vector<TRef<IInterface>>& Elements() const { return FInterfaces; }

 private:
  std::vector<TRef<IInterface>> FInterfaces;
};

}  // namespace korvo

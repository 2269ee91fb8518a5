// A family of controls addressed by a whole index, like cv(i) or shape(k). The design's
// element exists from the start; Load creates further elements as copies of it.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace ormis::toolkit {

template <class ControlType> class ControlArray {
public:
    ControlArray(int designIndex, std::unique_ptr<ControlType> design) : designIndex_(designIndex)
    {
        elements_.emplace(designIndex, std::move(design));
    }

    // Element i; asking for one that was never created is a programming error.
    ControlType& operator()(int index) const
    {
        const auto it = elements_.find(index);
        if (it == elements_.end())
            throw std::out_of_range("control array has no element " + std::to_string(index));
        return *it->second;
    }

    bool contains(int index) const { return elements_.count(index) != 0; }
    int designIndex() const { return designIndex_; }
    ControlType& design() const { return (*this)(designIndex_); }

    // Creates element i as a copy of the design's element, hidden and behind the controls
    // of its layer that already exist.
    ControlType& Load(int index)
    {
        if (contains(index))
            throw std::logic_error("control array element " + std::to_string(index) + " already loaded");
        auto [it, inserted] = elements_.emplace(index, design().loadCopy(index));
        return *it->second;
    }

    // One handler for the whole family, given the element's index: for the elements that
    // exist now and, through the design's element, for those loaded later.
    template <class Handler> void setClickHandler(const Handler& handler)
    {
        for (auto& [index, element] : elements_)
            element->setClickHandler(handler);
    }

    template <class Handler> void setKeyDownHandler(const Handler& handler)
    {
        for (auto& [index, element] : elements_)
            element->setKeyDownHandler(handler);
    }

    template <class Visitor> void forEach(Visitor&& visit) const
    {
        for (const auto& [index, element] : elements_)
            visit(index, *element);
    }

private:
    int designIndex_;
    std::map<int, std::unique_ptr<ControlType>> elements_;
};

}  // namespace ormis::toolkit

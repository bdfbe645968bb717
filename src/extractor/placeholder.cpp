// Placeholder until the layer's first unit arrives.
